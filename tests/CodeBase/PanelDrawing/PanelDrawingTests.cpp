/*
 * Draws text, images, the debug overlay and a quest marker into an offscreen window and judges the
 * captured picture by counting pixels. The fixture opens a window of 640 by 360 with a black
 * camera background, and each test loads its own objects on top. Picture() runs one frame and
 * captures it, and Ink() counts the bright pixels in a part of the result, so the expected numbers
 * hold for this window size.
 */
#include "Engine/Platform/Window.h"
#include "Engine/Rendering/Graphics.h"
#include "Engine/UI/DebugOverlay.h"
#include "Engine/UI/Widgets.h"
#include "Support/GameTest.h"

namespace CodeBase::Testing {
namespace {

struct PanelDrawing : GameTest {
    PanelDrawing() {
        // SDL reads this variable when its video part starts, so it has to be set before the
        // window is added.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        GetRuntime().Add<Window>(WindowOptions{"Test", {640, 360}, false, false});
        LoadObjects(R"([{"components": {"Camera": {"background": "#000000"}}}])");
    }

    Bitmap Picture() {
        Step();
        return Graphics::Capture();
    }

    /// How many pixels of that part of the picture, counted from its top left, are bright.
    static int Ink(const Bitmap& picture, const Rect& part = {{0, 0}, {640, 360}}) {
        int count = 0;
        // The maximum is left out on both axes, so parts that share an edge count no pixel twice.
        for (int y = int(part.min.y); y < int(part.max.y); ++y)
            for (int x = int(part.min.x); x < int(part.max.x); ++x)
                count += picture.At(x, y).g > 160;
        return count;
    }
};

TEST_F(PanelDrawing, CyrillicAndFaultyTextAreDrawn) {
    LoadObjects(R"([{"name": "Words", "components": {"Canvas": {}, "Text": {"size": 200}}}])");
    const auto drawn = [&](std::string text) {
        Find<Text>("Words").SetText(std::move(text));
        return Picture();
    };
    // The letter has a stem on its left and a bar along its top.
    const Bitmap letter = drawn("Г");
    EXPECT_GT(Ink(letter, {{0, 0}, {320, 360}}), 2 * Ink(letter, {{320, 0}, {640, 360}}));
    EXPECT_GT(Ink(letter, {{320, 0}, {640, 180}}), 50);
    EXPECT_EQ(Ink(letter, {{320, 180}, {640, 360}}), 0);

    const Bitmap faulty = drawn("\xFF");
    EXPECT_GT(Ink(faulty), 50);
    // A lone byte 0xFF is not valid UTF-8 and must give the same picture as the replacement
    // character.
    EXPECT_TRUE(faulty.pixels == drawn("\uFFFD").pixels);
}

TEST_F(PanelDrawing, AFilledImageOnAWorldCanvasGrowsFromTheLeft) {
    LoadObjects(R"([{"position": [0, 0, 2], "components": {"Canvas": {"world": true}, "Rect": {"size": 1000},
                                                           "Image": {"fillAmount": 0.5}}}])");
    const Bitmap picture = Picture();
    // The full square would be 156 pixels wide; half filled it is 78 by 156, which is 12168
    // pixels, give or take 400. Column 320 belongs to neither part, as the edge of the fill lies
    // there.
    EXPECT_NEAR(Ink(picture, {{0, 0}, {320, 360}}), 78 * 156, 400);
    EXPECT_EQ(Ink(picture, {{321, 0}, {640, 360}}), 0);
}

TEST_F(PanelDrawing, TheDebugOverlayShowsOnlyWhileItIsAskedFor) {
    for (int frame = 0; frame < 3; ++frame) {
        Subsystem<DebugOverlay>().Box("States", {10, 10}, {{"MainState"}});
        Step();
    }
    // The third Step drew the box, so its frame is captured directly. Picture() would run another
    // frame without a request, which is what the next check uses to see the overlay gone.
    EXPECT_GT(Ink(Graphics::Capture(), {{0, 0}, {200, 80}}), 100);
    EXPECT_EQ(Ink(Picture()), 0);
}

// A quest marker is drawn through walls, but never over the controls and panels on the screen.
TEST_F(PanelDrawing, AMarkerInTheWorldStaysUnderTheScreensPanels) {
    // Even a canvas with an order as low as -100 has to cover the marker. Its panel spans the left
    // half of the screen.
    LoadObjects(R"([{"template": "templates/QuestMarker.json", "active": true, "position": [0, 0, 0.3]},
                    {"components": {"Canvas": {"order": -100}}, "children": [{"components": {
                        "Rect": {"anchor": [0, 0, 0.5, 1]}, "Image": {"color": "#0000ff"}}}]}])");
    const Bitmap picture = Picture();
    // Strong red with weak blue leaves out both the black background and the blue panel.
    const auto yellow = [&](int fromX) {
        int count = 0;
        for (int y = 0; y < 360; ++y)
            for (int x = fromX; x < fromX + 320; ++x)
                count += picture.At(x, y).r > 200 && picture.At(x, y).b < 120;
        return count;
    };
    EXPECT_GT(yellow(320), 500) << "the marker's right half shows beside the panel";
    EXPECT_EQ(yellow(0), 0) << "the panel hides its left half";
}

} // namespace
} // namespace CodeBase::Testing
