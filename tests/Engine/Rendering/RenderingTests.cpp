/*
 * Checks the import of models and textures, camera conversions, occlusion, material instances,
 * mipmaps and particles by their data rather than by drawn pictures. Import tests write files,
 * whole or spoilt, and load them through the asset store, whose errors must name the file. Tests
 * that need real pictures open the project's content first; the others make their own data.
 */
#include "Engine/Modules/Modules.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Effects.h"
#include "Engine/Rendering/Graphics.h"
#include "Engine/Rendering/Visibility.h"
#include "Engine/Scene/Template.h"
#include "Support/EngineTest.h"

namespace Engine::Testing {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;

struct Rendering : EngineTest {
    Rendering() { RegisterRendering(GetRuntime()); }

    /// A file with one triangle, in whose description `from` is replaced by `to`.
    static std::string TriangleModel(const std::string& from = "", const std::string& to = "") {
        // The one buffer of 48 bytes holds three positions of 12 bytes each and then, from byte
        // 36, three indices of 4 bytes.
        std::string json = R"({"asset":{"version":"2.0"},"buffers":[{"byteLength":48}],
            "bufferViews":[{"buffer":0,"byteLength":48}],
            "accessors":[{"bufferView":0,"componentType":5126,"count":3,"type":"VEC3"},
                         {"bufferView":0,"byteOffset":36,"componentType":5125,"count":3,"type":"SCALAR"}],
            "meshes":[{"primitives":[{"attributes":{"POSITION":0},"indices":1}]}],
            "nodes":[{"name":"Top","children":[1],"translation":[1,2,3]},
                     {"name":"Leaf","mesh":0,"extras":{"object":"{\"tag\":\"Marked\"}"}}]})";
        // The empty default is found at 0 and replaced by nothing, which changes nothing. Any
        // other text has to occur in the description, and only its first occurrence is replaced.
        json.replace(json.find(from), from.size(), to);
        // The chunk's length has to be a multiple of 4, with spaces as filling: 401 characters
        // would become 404.
        json.resize((json.size() + 3) / 4 * 4, ' ');
        const auto bytes = []<class T>(std::initializer_list<T> values) {
            return std::string(reinterpret_cast<const char*>(values.begin()), values.size() * sizeof(T));
        };
        const auto length = static_cast<unsigned>(json.size());
        // The total counts 12 bytes of header, 8 before each of the two chunks and 48 of data: 76
        // besides the text.
        return "glTF" + bytes({2u, length + 76, length}) + "JSON" + json + bytes({48u, 0x004e4942u}) +
               bytes({0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f}) + bytes({0u, 1u, 2u});
    }
};

TEST_F(Rendering, AModelBecomesObjectsInGameSpace) {
    Put("One.glb", TriangleModel());
    LoadObjects(R"([{"template": "One.glb"}])");

    // The file's x axis points the other way, so x changes its sign and 1 becomes -1. That mirrors
    // the triangle, whose corners are therefore taken in the order 0, 2, 1 to keep its front in
    // front.
    EXPECT_EQ(Find("One/Top/Leaf").Position(), Vec3(-1, 2, 3));
    EXPECT_EQ(Find("Leaf").Tag(), "Marked");
    const MeshData& mesh = Find<MeshRenderer>("Leaf").GetMesh()->Data();
    EXPECT_EQ(mesh.positions[1], Vec3(-1, 0, 0));
    EXPECT_THAT(mesh.indices, ::testing::ElementsAre(0, 2, 1));
}

TEST_F(Rendering, AnInconsistentFileIsAnErrorThatNamesIt) {
    // Each row spoils one thing. Nine positions need 108 bytes of 48; two leave index 2 without a
    // vertex; an offset of 8 asks for 56 bytes of 48; a leaf with its own parent as child closes a
    // ring; accessor 1 holds indices, not positions.
    const std::vector<std::array<std::string, 3>> faults = {
        {R"("count":3,"type":"VEC3")", R"("count":9,"type":"VEC3")", "reaches beyond"},
        {R"("count":3,"type":"VEC3")", R"("count":2,"type":"VEC3")", "beyond the vertices"},
        {R"("buffer":0,)", R"("buffer":0,"byteOffset":8,)", "beyond its buffer"},
        {R"("mesh":0)", R"("mesh":0,"children":[0])", "cycle"},
        {R"("mesh":0)", R"("mesh":4)", "no mesh 4"},
        {R"("children":[1])", R"("children":[7])", "no node 7"},
        {R"("POSITION":0)", R"("POSITION":1)", "wrong type"},
    };
    auto& store = Subsystem<AssetStore>();
    for (const auto& [from, to, message] : faults) {
        Put("Bad.glb", TriangleModel(from, to));
        EXPECT_THAT(FailureOf([&] { store.Load<Model>("Bad.glb"); }), AllOf(HasSubstr("Bad.glb"), HasSubstr(message)));
    }
    const std::string whole = TriangleModel();
    // Cuts at every seventh byte, from an empty file on, fall into the header, the description and
    // the data.
    for (std::size_t length = 0; length < whole.size(); length += 7) {
        Put("Cut.glb", whole.substr(0, length));
        EXPECT_THAT(FailureOf([&] { store.Load<Model>("Cut.glb"); }), HasSubstr("Cut.glb")) << length;
    }
    OpenProject(SourceFolder() / "content");
    Put("Cut.png", Subsystem<ContentFiles>().Read("pictures/icons/Torch.png").substr(0, 300));
    EXPECT_THAT(FailureOf([&] { store.Load<Texture>("Cut.png"); }), HasSubstr("Cut.png"));
}

TEST_F(Rendering, APictureDecodedAheadIsTheOneDecodedAtItsImportAndItsFaultTheSame) {
    OpenProject(SourceFolder() / "content");
    auto& store = Subsystem<AssetStore>();
    const std::string icon = "pictures/icons/Torch.png";
    const std::string scenery = "models/levels/MenuBackdrop.glb#1";
    const std::string whole = Subsystem<ContentFiles>().Read(icon);
    Put("Cut.png", whole.substr(0, 300));
    const std::string fault = FailureOf([&] { store.Load<Texture>("Cut.png"); });
    store.ReleaseUnused();

    store.Load<Template>("models/levels/MenuBackdrop.glb");
    // The spoilt picture must not fail here but when it is loaded, and then with the same words as
    // without this call.
    for (const std::string& path : {icon, std::string("Cut.png")})
        Texture::Prefetch(path);
    EXPECT_EQ(store.Load<Texture>(icon)->Pixels().pixels, Bitmap::Decode(whole).pixels);
    EXPECT_EQ(FailureOf([&] { store.Load<Texture>("Cut.png"); }), fault);
    const Ref<Texture> surface = store.Load<Texture>(scenery);
    const Texture decoded(Bitmap::Decode(store.Load<Model>("models/levels/MenuBackdrop.glb")->images[1]));
    EXPECT_TRUE(surface->repeats);
    EXPECT_EQ(surface->Pixels().pixels, decoded.Pixels().pixels);
    EXPECT_EQ(surface->TakeMipmaps().back().pixels, decoded.TakeMipmaps().back().pixels);
}

TEST_F(Rendering, ACameraConvertsBetweenScreenAndWorld) {
    LoadObjects(
        R"([{"name": "Eye", "position": [1, 2, 3], "rotation": [0, 90, 0], "components": {"Camera": {"fieldOfView": 90}}},
                    {"name": "Panel", "components": {"Camera": {"targetTexture": {"size": 64}}}}])");
    const Camera& camera = Find<Camera>("Eye");
    EXPECT_EQ(Camera::Main().Get(), &camera);

    const Vec3 upAndRight(5, 4, 1);
    const Vec3 onScreen = camera.WorldToScreenPoint(upAndRight);
    // The point is 4 m ahead, 2 m up and 2 m to the right of the turned camera. At 90 degrees that
    // is half way from the middle to the top of 720 rows, so 360 + 180 = 540 and 640 + 180 = 820.
    // The third value is the depth of 4.
    EXPECT_LT(glm::distance(onScreen, Vec3(820, 540, 4)), 0.01f);
    EXPECT_LT(glm::distance(camera.ScreenToWorldPoint(onScreen), upAndRight), 0.001f);
    // The ray counts metres from the eye, here the root of 16 + 4 + 4, and not the depth of 4.
    EXPECT_LT(glm::distance(camera.ScreenPointToRay(onScreen).At(std::sqrt(24.0f)), upAndRight), 0.001f);
}

TEST_F(Rendering, AWallHidesOnlyWhatIsWhollyBehindItsFront) {
    const Mat4 toClip = glm::perspectiveLH_NO(1.2f, 16 / 9.0f, 0.1f, 100.0f);
    const auto sees = [&](const Visibility::Triangle& wall, Vec3 centre) {
        Visibility visibility(toClip);
        visibility.AddOccluder(wall, toClip);
        return visibility.Sees({centre - 0.2f, centre + 0.2f});
    };
    const Visibility::Triangle leftWall{{{0, -50, 4}, {-90, 0, 4}, {0, 50, 4}}};
    EXPECT_FALSE(sees(leftWall, {-2, 0, 8}));
    EXPECT_TRUE(sees(leftWall, {-1, 0, 3}));
    // The box reaches from x = -0.35 to 0.05 and so past the wall's edge at 0.
    EXPECT_TRUE(sees(leftWall, {-0.15f, 0, 8})) << "it shows round the edge";
    EXPECT_TRUE(sees({leftWall[2], leftWall[1], leftWall[0]}, {-2, 0, 8})) << "a wall's back is not drawn";
    EXPECT_FALSE(sees(leftWall, {0, 0, -3}));

    // Two corners lie behind the eye, so this floor cannot simply be projected corner by corner.
    const Visibility::Triangle floorUnderTheEye{{{-50, -1, -20}, {0, -1, 60}, {50, -1, -20}}};
    EXPECT_FALSE(sees(floorUnderTheEye, {0, -2, 6}));
    EXPECT_TRUE(sees(floorUnderTheEye, {0, -0.9f, 6}));
}

TEST_F(Rendering, ACopyDoesNotShareItsOriginalsMaterialInstance) {
    LoadObjects(R"([{"name": "Tile", "components": {"MeshRenderer": {"mesh": {"shape": "Cube"}}}}])");
    auto& original = Find<MeshRenderer>("Tile");
    original.MaterialInstance().SetColor("_BaseColor", {1, 0, 0});
    Instantiate(original).MaterialInstance().SetColor("_BaseColor", {0, 1, 0});
    EXPECT_EQ(original.MaterialInstance().color, (Color{1, 0, 0}));
}

TEST_F(Rendering, ATexturesSmallerCopiesBlendAsALinearFilterDoesAndFollowItsEdits) {
    const auto reds = [](Vec2Int size, std::initializer_list<std::uint8_t> values) {
        Bitmap bitmap(size);
        std::ranges::transform(values, bitmap.pixels.begin(), [](std::uint8_t red) { return Pixel{red, 0, 0, 255}; });
        return bitmap;
    };
    // Rounded across, then down: one rounding of the mean would give 66.
    const auto square = Texture(reds(Vec2Int(2), {50, 115, 50, 50})).TakeMipmaps();
    ASSERT_EQ(square.size(), 1);
    EXPECT_EQ(square[0].pixels[0], (Pixel{67, 0, 0, 255}));
    // An odd side is sampled at the centres of the pixels that cover it: three across become the middle one.
    Texture strip(reds({3, 1}, {10, 200, 30}));
    EXPECT_EQ(strip.TakeMipmaps().back().pixels[0].r, 200);
    std::vector<Vec2Int> sizes;
    for (const Bitmap& copy : Texture(Bitmap({27, 5})).TakeMipmaps())
        sizes.push_back(copy.size);
    // Sides are halved and rounded down but not below 1, and the full size is not in the list.
    EXPECT_EQ(sizes, (std::vector<Vec2Int>{{13, 2}, {6, 1}, {3, 1}, {1, 1}}));

    strip.MakeMipmaps();
    // The edit changes the size as well, so the copies made before it no longer fit: 0 and 255 now
    // give 128.
    strip.Edit() = reds({2, 1}, {0, 255});
    const auto edited = strip.TakeMipmaps();
    ASSERT_EQ(edited.size(), 1);
    EXPECT_EQ(edited[0].pixels[0].r, 128);
}

TEST_F(Rendering, ABurstOfParticlesCleansUpAfterItself) {
    LoadObjects(
        R"([{"name": "Puff", "components": {"ParticleSystem": {"burst": 9, "duration": 0, "destroyWhenDone": true}}}])");
    Run(0.3f);
    // A duration of 0 does not end the system at once: it still plays after its burst and goes
    // only later.
    EXPECT_TRUE(Find<ParticleSystem>("Puff").IsPlaying());
    Run(0.7f);
    EXPECT_FALSE(FindObject("Puff"));
}

} // namespace
} // namespace Engine::Testing
