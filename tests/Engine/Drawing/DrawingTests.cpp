/*
 * Draws small scenes into an offscreen window and checks the captured pictures, pixel by pixel at
 * points given in world coordinates or as a whole against another picture. The fixture sets up the
 * window, rendering, content and one camera; each test then adds what it wants to see. Unlit
 * materials and a black background let many tests expect exact colours. The overlay tests draw
 * from a handler of the overlay phase, which a capture runs as well.
 */
#include "Engine/Modules/Modules.h"
#include "Engine/Platform/Window.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Effects.h"
#include "Engine/Rendering/Graphics.h"
#include "Support/EngineTest.h"

namespace Engine::Testing {
namespace {

constexpr Pixel Red{255, 0, 0, 255};
constexpr Pixel Green{0, 255, 0, 255};
constexpr Pixel Blue{0, 0, 255, 255};
constexpr Pixel Black{0, 0, 0, 255};

/// A camera three metres before the origin, which sees two metres of it from bottom to top.
struct Drawing : EngineTest {
    Drawing() {
        // SDL reads this variable when its video starts, so it has to be set before the window is
        // added; with it no display is needed.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        GetRuntime().Add<Window>(WindowOptions{"Test", {200, 200}, false, false});
        RegisterRendering(GetRuntime());
        OpenProject(SourceFolder() / "content");
        // Half the view angle has a tangent of 1/3, so at 3 m the camera sees 1 m up and 1 m down,
        // and a metre at the origin is 100 of the window's 200 pixels.
        LoadObjects(R"([{"name": "Eye", "position": [0, 0, -3],
                         "components": {"Camera": {"fieldOfView": 36.87, "background": "#000000"}}}])");
    }

    static Pixel At(const Bitmap& picture, Vec3 world) {
        const Vec2 point = Find<Camera>("Eye").WorldToViewportPoint(world);
        // Viewport points count upwards and bitmap rows downwards, hence 1 - y: the point (-0.25,
        // 0.25, 0) is (0.375, 0.625) in the viewport and pixel (75, 75) of 200. The point has to
        // lie in view.
        return picture.At(int(point.x * float(picture.size.x)), int((1 - point.y) * float(picture.size.y)));
    }
    static Pixel At(Vec3 world) { return At(Graphics::Capture(), world); }

    /// Red at the top left, green at the top right and blue below.
    static Ref<Texture> Corners() {
        Bitmap bitmap({16, 16}, Blue);
        for (int i = 0; i < 16 * 8; ++i)
            bitmap.pixels[i] = i % 16 < 8 ? Red : Green;
        return Subsystem<AssetStore>().Adopt(MakeOwned<Texture>(bitmap));
    }

    MeshRenderer& AddQuad(const std::string& material) {
        LoadObjects(R"([{"name": "Quad", "components": {"MeshRenderer": {"mesh": {"shape": "Quad"}, "materials": [)" +
                    material + "]}}}]");
        return Find<MeshRenderer>("Quad");
    }

    static void ExpectCorners(const Bitmap& picture) {
        EXPECT_EQ(At(picture, {-0.25f, 0.25f, 0}), Red);
        EXPECT_EQ(At(picture, {0.25f, 0.25f, 0}), Green);
        EXPECT_EQ(At(picture, {0, -0.25f, 0}), Blue);
    }
};

TEST_F(Drawing, APictureIsTheRightWayRoundAtEveryQualityAndInATexture) {
    AddQuad(R"({"unlit": true})").MaterialInstance().texture = Corners();
    for (int level = 0; level < 3; ++level) {
        QualitySettings::SetLevel(level);
        ExpectCorners(Graphics::Capture());
    }
    const auto target = MakeOwned<RenderTexture>(Vec2Int(64));
    Find<Camera>("Eye").targetTexture = target.get();
    Step();
    ExpectCorners(target->ReadBack());
}

TEST_F(Drawing, ASkinnedModelFollowsItsBonesAndIsLitAndNotMirrored) {
    LoadObjects(R"([{"template": "models/characters/Vantor.glb", "position": [0, -1, 0], "rotation": [0, 180, 0]}])");
    const Vec3 leftHand = Find("LeftHand").Position();
    const Vec3 rightHand = Find("RightHand").Position();
    ASSERT_GT(leftHand.x, 0.3f) << "he faces the camera";
    EXPECT_NE(At(leftHand), Black);

    // Both hand positions were taken before this, so the left one now names an empty place, while
    // the right hand must not have moved along.
    Find("LeftUpperArm").Rotate({0, 0, 80});
    EXPECT_EQ(At(leftHand), Black);
    EXPECT_NE(At(rightHand), Black);

    const Vec3 belly = Find("Spine").Position();
    const Pixel unlit = At(belly);
    ShaderValues& globals = GlobalShaderValues();
    globals.SetVector("_SpotPosition", {0, 0, -2, 0});
    globals.SetVector("_SpotDirection", {0, 0, 1, 0});
    globals.SetFloat("_SpotRange", 12);
    globals.SetFloat("_SpotAngle", 30);
    EXPECT_GT(At(belly).b, unlit.b + 15);
}

TEST_F(Drawing, MorphTargetsChangeTheFace) {
    // At 1.5 m the camera sees only 1 m from bottom to top, centred 1.6 m above the model's
    // origin, which brings the face close.
    LoadObjects(
        R"([{"template": "models/characters/Vantor.glb", "position": [0, -1.6, -1.5], "rotation": [0, 180, 0]}])");
    const Bitmap rest = Graphics::Capture();
    auto& face = Find<MeshRenderer>("Face");
    face.SetMorphWeight(face.MorphIndex("MouthD"), 1);
    EXPECT_TRUE(Graphics::Capture().pixels != rest.pixels);
    face.SetMorphWeight(face.MorphIndex("MouthD"), 0);
    EXPECT_TRUE(Graphics::Capture().pixels == rest.pixels);
}

TEST_F(Drawing, AnOutlineShowsThroughAWall) {
    // Three metres wide and 2 m from the camera, which sees 1.33 m there, the wall fills the
    // picture and covers the ball.
    AddQuad(R"({"unlit": true, "color": "#0000ff"})").Owner().SetLocalPose({0, 0, -1}, Quat(), Vec3(3));
    LoadObjects(R"([{"name": "Ball", "components": {"MeshRenderer": {"mesh": {"shape": "Sphere"}},
                                                    "Outline": {"color": "#ff0000", "width": 30}}}])");
    // This point lies just beside the ball, where only the outline can colour it. The middle stays
    // blue, so the ball itself remains hidden.
    EXPECT_EQ(At({0.55f, 0, 0}), Red);
    EXPECT_EQ(At({0, 0, 0}), Blue);
    Find<Outline>("Ball").SetEnabled(false);
    EXPECT_EQ(At({0.55f, 0, 0}), Blue);
}

TEST_F(Drawing, PaintShowsWhereItWasPutAndReadsBack) {
    const Material& material = AddQuad(R"({"unlit": true, "texture": {"$type": "RenderTexture", "size": 64,
        "initialColor": "#0000ff", "updateMaterial": {}}})")
                                   .MaterialInstance();
    RenderTexture& paint = *material.texture.As<RenderTexture>();
    paint.Initialize();
    EXPECT_EQ(At({-0.25f, 0.25f, 0}), Blue);

    paint.UpdateMaterial()->SetFloat("_BrushWidth", 0.2f);
    // The brush sits a quarter across and a quarter down, so texel (16, 16) of 64 and the quad's
    // upper left are painted. The lower left or texel (48, 16) would take the paint if an axis
    // were flipped.
    paint.UpdateMaterial()->SetVector("_DrawPosition", {0.25f, 0.25f, 0, 0});
    paint.Update();
    EXPECT_EQ(At({-0.25f, 0.25f, 0}), Pixel::From({}));
    EXPECT_EQ(At({-0.25f, -0.25f, 0}), Blue);
    EXPECT_EQ(paint.ReadBack().At(16, 16), Pixel::From({}));
    EXPECT_EQ(paint.ReadBack().At(48, 16), Blue);
}

TEST_F(Drawing, AnOverlayIsUprightAndClipped) {
    TriangleBatch batch;
    // The clip leaves pixels 60 to 140 of a rectangle that fills the window. The corner probes at
    // 75, 100 and 125 fall inside; x = 0.8 is pixel 180 and stays black.
    batch.SetClip(Rect{{60, 60}, {140, 140}});
    batch.AddRect(Corners(), {{0, 0}, {200, 200}}, Color());
    GetRuntime().On(Phase::DrawOverlay).Subscribe(this, [&] { Graphics::DrawOverlay(batch); });
    ExpectCorners(Graphics::Capture());
    EXPECT_EQ(At({0.8f, 0, 0}), Black);
}

/// The largest difference of any channel of any pixel.
int Difference(const Bitmap& a, const Bitmap& b) {
    // Alpha is left out, and b needs at least as many pixels as a.
    int largest = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i)
        for (const auto channel : {&Pixel::r, &Pixel::g, &Pixel::b})
            largest = std::max(largest, std::abs(int(a.pixels[i].*channel) - int(b.pixels[i].*channel)));
    return largest;
}

TEST_F(Drawing, AnOverlayThatStaysTheSameLooksAsItDidUntilItChanges) {
    // Two panels far apart, one clipped and textured, with translucent parts over each other and over the world.
    AddQuad(R"({"unlit": true, "color": "#3366CC"})");
    const auto makeBatch = [&](float alpha) {
        TriangleBatch batch;
        batch.AddRect(nullptr, {{10, 20}, {90, 70}}, Color{1, 0.5f, 0, alpha});
        batch.AddRect(nullptr, {{30.5f, 40.25f}, {120, 60}}, Color{0, 1, 1, 0.3f});
        // Set after the first two rectangles, which lie outside it and would vanish if it held for
        // them too.
        batch.SetClip(Rect{{150, 130}, {190, 170}});
        batch.AddRect(Corners(), {{140, 120}, {195, 195}}, Color{1, 1, 1, 0.8f});
        return batch;
    };
    TriangleBatch batch = makeBatch(0.6f);
    Object owner;
    const Object* drawnFor = nullptr;
    GetRuntime().On(Phase::DrawOverlay).Subscribe(this, [&] { Graphics::DrawOverlay(batch, drawnFor); });
    const Bitmap afresh = Graphics::Capture();
    EXPECT_EQ(At(afresh, {0.8f, 0.8f, 0}), Black);

    drawnFor = &owner;
    for (int frame = 0; frame < 3; ++frame)
        EXPECT_LE(Difference(Graphics::Capture(), afresh), 2) << "frame " << frame;

    batch = makeBatch(0.9f);
    // The handler holds the batch by reference and so draws the new one. Even the first of these
    // pictures must show the change, not what was drawn for this owner before.
    const std::array changing{Graphics::Capture(), Graphics::Capture(), Graphics::Capture()};
    drawnFor = nullptr;
    const Bitmap changed = Graphics::Capture();
    // Guards the test itself: were the change invisible, stale pictures would pass below.
    ASSERT_GT(Difference(changed, afresh), 20);
    for (const Bitmap& picture : changing)
        EXPECT_LE(Difference(picture, changed), 2);
}

} // namespace
} // namespace Engine::Testing
