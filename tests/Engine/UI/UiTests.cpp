/*
 * Builds small canvases and scenes from JSON, feeds them simulated mouse, touch, keyboard and
 * gamepad input, and compares the resulting rectangles, presses and focus with worked-out values.
 * In the button tests the fixture loads the objects, subscribes to the buttons, sends input and
 * steps frames, then checks the names gathered in one list, order included. Coordinates are screen
 * pixels with y growing upwards. Unless a test sets another size, the numbers rest on a 1280 x 720
 * screen, whose centre is (640, 360). Text decoding and the geometry of a drawn image are checked
 * directly.
 */
#include "Engine/Modules/Modules.h"
#include "Engine/Platform/Platform.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Widgets.h"
#include "Support/EngineTest.h"

#include <set>

namespace Engine::Testing {
namespace {

using ::testing::ElementsAre;

/// Notes the pointer events that reach it.
struct Probe : Component, virtual IPointerClickHandler, virtual IDragHandler {
    void OnPointerClick(const PointerEvent&) override { heard.emplace_back("click"); }
    void OnBeginDrag(const PointerEvent&) override { heard.emplace_back("begin"); }
    void OnDrag(const PointerEvent&) override { heard.emplace_back("drag"); }
    void OnEndDrag(const PointerEvent&) override { heard.emplace_back("end"); }

    std::vector<std::string> heard;
};

struct Ui : EngineTest {
    Ui() { RegisterEngine(GetRuntime()); }

    // Both arguments are JSON fragments pasted between brackets, so they carry no outer brackets
    // of their own. Passing components replaces the default, so "Canvas" has to be named again.
    // The step at the end lets the layout settle before a test reads any area.
    void AddCanvas(const std::string& children, const std::string& components = R"("Canvas": {})") {
        LoadObjects(R"([{"name": "Canvas", "components": {)" + components + R"(}, "children": [)" + children + "]}]");
        Step();
    }

    /// A button of 200 x 100 whose presses are noted.
    static std::string ButtonAt(const std::string& name, int x, int y, const std::string& fields = "") {
        // Doubled braces come out of fmt as single ones; fields lands inside the braces of
        // "Button", so an empty string gives a button with default settings.
        return fmt::format(R"({{"name": "{}", "components": {{"Rect": {{"position": [{}, {}], "size": [200, 100]}},
                               "Image": {{}}, "Button": {{{}}}}}}})",
                           name, x, y, fields);
    }
    void ListenToButtons() {
        // Only buttons that exist at this moment are subscribed; one loaded later can be pressed
        // without leaving a name in the list.
        for (const Ref<Button>& button : FindComponents<Button>())
            button->OnClick.Subscribe(this, [this, button] { pressed.push_back(button->Owner().Name()); });
    }

    static Rect Area(std::string_view name) { return Find<RectTransform>(name).ScreenRect(); }
    static Devices& Input() { return Subsystem<Devices>(); }

    // Press, move and release each get a frame of their own, so the event system sees them as
    // separate steps. With from equal to to the pointer never moves, and the result is a click
    // without drag events.
    void Drag(Vec2 from, Vec2 to) {
        Input().MoveMouseTo(from);
        Input().Send(MouseButton::Left, true);
        Step();
        Input().MoveMouseTo(to);
        Step();
        Input().Send(MouseButton::Left, false);
        Step();
    }
    void Click(Vec2 point) { Drag(point, point); }

    // The fold runs from left to right and gives each tap three frames before the next, so the
    // focus moved by one button is in place when the following one is pressed.
    template <class... Buttons>
    void Tap(Buttons... buttons) {
        ((Input().Tap(buttons), Step(3)), ...);
    }

    std::vector<std::string> pressed;
};

TEST_F(Ui, RectanglesKeepToTheirAnchorsOnAnyScreen) {
    AddCanvas(R"({"name": "Corner", "components": {"Rect": {"anchor": "TopRight", "position": -20, "size": [100, 40]}}},
                 {"name": "Strip", "components": {"Rect": {"anchor": "BottomEdge", "size": [-40, 60]}}})");
    // The scale is the smaller of width / 1280 and height / 720. At 2400 x 1080 that is min(1.875,
    // 1.5) = 1.5, and at 640 x 1400 it is min(0.5, 1.94) = 0.5.
    for (const auto& [screen, scale] :
         {std::pair{Vec2(800, 450), 0.625f}, {{3840, 2160}, 3}, {{2400, 1080}, 1.5f}, {{640, 1400}, 0.5f}}) {
        Subsystem<Platform>().screenSize = screen;
        Step();
        // The corner's far edge stays 20 units from the top right, and its near edge lies a
        // further 100 x 40 units in, hence 120 and 60.
        EXPECT_EQ(Area("Corner"), (Rect{screen - Vec2(120, 60) * scale, screen - 20 * scale}));
        // On an axis along which the anchor stretches, the size is added to the parent's: -40
        // leaves 20 units free on either side.
        EXPECT_EQ(Area("Strip"), (Rect{{20 * scale, 0}, {screen.x - 20 * scale, 60 * scale}}));
    }
}

TEST_F(Ui, AGroupGrowsWithItsWrappedTextAndSharesOutARow) {
    AddCanvas(R"({"name": "Box", "components": {"Rect": {"size": [320, 0]}, "Layout": {"padding": 10, "spacing": 5}},
      "children": [
        {"name": "Words", "components": {"Rect": {}, "Text": {"size": 20, "text": "Short"}}},
        {"name": "Hidden", "active": false, "components": {"Rect": {"size": 500}}},
        {"components": {"Layout": {"direction": "Horizontal"}}, "children": [
          {"name": "Rest", "components": {"Rect": {"flex": 1}}}, {"components": {"Rect": {"size": [100, 30]}}}]}]})");
    // The height is padding 10, one text line of 26, spacing 5, the row's 30 and padding 10, which
    // makes 81. The inactive child adds neither its 500 nor a gap.
    EXPECT_EQ(Area("Box").Size(), Vec2(320, 10 + 26 + 5 + 30 + 10));
    // The row is 320 less two paddings of 10, so 300 wide; the fixed child takes 100 and the
    // flexible one gets the remaining 200, stretched to the row's height.
    EXPECT_EQ(Area("Rest").Size(), Vec2(200, 30));
    EXPECT_LT(Area("Rest").max.y, Area("Words").min.y);

    Text& words = Find<Text>("Words");
    words.SetText("Эта строка не помещается в одну линию");
    Step();
    // The longer text wraps onto a second line, and the group has to give it the room for both.
    EXPECT_FLOAT_EQ(Area("Words").Size().y, 2 * 26);
    EXPECT_EQ(words.FittedSize(Area("Words").Size()), 20);
    // Two lines do not fit into a height of 26, so the text must shrink; in its own area it keeps
    // the full 20.
    EXPECT_LT(words.FittedSize({300, 26}), 20);
}

// A broken sequence yields one mark for all the bytes that belong to it, and decoding resumes at
// the next character. A stray continuation byte, a lead byte without its follower, a sequence cut
// off by the end, an overlong form, a surrogate and a byte that UTF-8 never uses are covered in
// turn.
TEST(Utf8, FaultySequencesBecomeReplacementMarks) {
    for (const auto& [bytes, characters] :
         std::vector<std::pair<std::string, std::u32string>>{{"aЯ€", U"aЯ€"},
                                                             {"\x80z", U"\uFFFDz"},
                                                             {"\xD0z", U"\uFFFDz"},
                                                             {"z\xE2\x82", U"z\uFFFD"},
                                                             {"\xC0\xAF", U"\uFFFD"},
                                                             {"\xED\xA0\x80", U"\uFFFD"},
                                                             {"\xFF", U"\uFFFD"}})
        EXPECT_EQ(DecodeUtf8(bytes), characters);
}

TEST_F(Ui, AButtonIsPressedByAClickOrATapThatEndsOnIt) {
    AddCanvas(ButtonAt("Under", 0, 0) + "," + ButtonAt("Over", 100, 0) + "," +
              ButtonAt("Off", -400, 0, R"("interactable": false)"));
    ListenToButtons();
    // Under spans x from 540 to 740 and Over from 640 to 840. At 560 only Under is hit; at 700
    // both are, and the later sibling wins.
    Click({560, 360});
    Click({700, 360});
    Click(Area("Off").Center());
    // The release at y = 600 is above the button, which ends at 410, so this press does not count.
    Drag({560, 360}, {560, 600});
    Input().SendTouch(3, {560, 360});
    Input().LiftTouch(3);
    Step(2);
    // With the cursor locked, a click at the centre must not reach the buttons lying there.
    Cursor::SetLocked(true);
    Click(Screen::Center());
    EXPECT_THAT(pressed, ElementsAre("Under", "Over", "Under"));
}

TEST_F(Ui, TheFocusMovesAmongWhatNothingCovers) {
    AddCanvas(ButtonAt("Top", 0, 200) + "," + ButtonAt("Off", 0, 0, R"("interactable": false)") + "," +
              ButtonAt("Bottom", 0, -200) + "," + ButtonAt("Side", 300, -200, R"("back": true)"));
    ListenToButtons();
    // The first arrow only gives the focus to Top. The next move down skips Off, which cannot be
    // pressed, and lands on Bottom.
    Tap(Key::DownArrow, Key::Enter, PadButton::DpadDown, PadButton::South, Key::RightArrow, Key::Enter);
    EXPECT_THAT(std::exchange(pressed, {}), ElementsAre("Top", "Bottom", "Side"));
    // The east button presses the button marked "back", wherever the focus is.
    Tap(PadButton::East);
    EXPECT_THAT(std::exchange(pressed, {}), ElementsAre("Side"));

    // The new canvas lies on top and its image catches rays, so everything below counts as
    // covered, the back button too. Modal was loaded after the subscription, so its own press
    // leaves no name and the focus has to be asked directly.
    AddCanvas(ButtonAt("Modal", -400, 0), R"("Canvas": {"order": 1}, "Image": {"raycastTarget": true})");
    Tap(PadButton::East, Key::RightArrow, Key::Enter);
    EXPECT_THAT(pressed, ElementsAre());
    EXPECT_EQ(Subsystem<Focus>().Current()->Owner().Name(), "Modal");
}

TEST_F(Ui, TheRightStickPointsAtTheSceneUntilTheFocusIsMoved) {
    AddCanvas(ButtonAt("Back", -500, 300));
    LoadObjects(R"([{"components": {"Camera": {}, "PhysicsRaycaster": {}}},
                    {"name": "Key", "position": [2, 0, 5], "components": {"BoxCollider": {}}}])");
    const Probe& key = Find("Key").AddComponent<Probe>();
    ListenToButtons();
    Tap(PadButton::DpadDown);
    // Holding the stick for 20 frames carries the pointer from the middle to the collider on the
    // right; the south button then clicks there instead of pressing the focused button.
    Input().Send(Stick::Right, {1, 0});
    Step(20);
    Input().Send(Stick::Right, {0, 0});
    Tap(PadButton::South);
    EXPECT_THAT(key.heard, ElementsAre("click"));
    EXPECT_THAT(pressed, ElementsAre());

    // Moving the focus again takes the south button back from the pointer, so the scene object
    // hears nothing more.
    Tap(PadButton::DpadDown, PadButton::South);
    EXPECT_THAT(key.heard, ElementsAre("click"));
    EXPECT_THAT(pressed, ElementsAre("Back"));
}

TEST_F(Ui, DraggingAListScrollsItWithoutPressingItsButtons) {
    AddCanvas(R"({"components": {"Rect": {"size": 200}, "Image": {}, "CanvasGroup": {"clips": true},
                                 "ScrollView": {"content": "Content"}}, "children": [
                   {"name": "Content", "components": {"Rect": {"anchor": "TopEdge"}, "Layout": {}}, "children": [)" +
              ButtonAt("A", 0, 0) + "," + ButtonAt("B", 0, 0) + "," + ButtonAt("C", 0, 0) + "]}]}");
    ListenToButtons();
    // The list shows y from 260 to 460, while C starts at 160 to 260. Its centre is clipped away,
    // so this click must miss.
    Click(Area("C").Center());
    // The drag asks for 180, but 300 of content in a view of 200 can only move by 100. The release
    // lands on B, where the press began, and still must not press it.
    Drag({640, 270}, {640, 450});
    EXPECT_EQ(Area("C").min.y, 260);
    Click(Area("C").Center());
    EXPECT_THAT(pressed, ElementsAre("C"));

    // A is scrolled out above the list, yet can take the focus; coming back to it from B must
    // scroll it fully into view, its top at 460.
    Tap(Key::UpArrow);
    EXPECT_EQ(Subsystem<Focus>().Current()->Owner().Name(), "A");
    Tap(Key::DownArrow, Key::UpArrow);
    EXPECT_EQ(Area("A").max.y, 460);
}

TEST_F(Ui, PointersReachSceneObjectsAndWorldCanvasesNearestFirst) {
    LoadObjects(R"([{"name": "Eye", "components": {"Camera": {}, "PhysicsRaycaster": {}}},
      {"name": "Crate", "position": [0, 0, 5], "children": [{"components": {"BoxCollider": {"size": 4}}}]},
      {"name": "Screen", "position": [0, 0, 2], "components": {"Canvas": {"world": true}}, "children": [)" +
                ButtonAt("Link", 500, 0) + "]}]");
    // The collider sits on a child, so the probe on the parent also checks that events climb the
    // hierarchy.
    const Probe& crate = Find("Crate").AddComponent<Probe>();
    ListenToButtons();
    Step();
    // The canvas stands at z = 2, before the box, whose front face is at 5 - 4 / 2 = 3, so the
    // button gets the click.
    const Vec2 link = Find<Camera>("Eye").WorldToScreenPoint({0.5f, 0, 2});
    Click(link);
    EXPECT_THAT(pressed, ElementsAre("Link"));
    EXPECT_THAT(crate.heard, ElementsAre());

    // At z = 8 the canvas is behind the box, and the same button must now be out of reach.
    Find("Screen").SetPosition({0, 0, 8});
    Step();
    Click(Find<Camera>("Eye").WorldToScreenPoint({0.5f, 0, 8}));
    Drag(Screen::Center(), {10, 10});
    Cursor::SetLocked(true);
    Tap(PadButton::South);
    EXPECT_THAT(crate.heard, ElementsAre("click", "begin", "drag", "end", "click"));
    EXPECT_THAT(pressed, ElementsAre("Link"));
}

TEST_F(Ui, AnImageDrawnAgainFollowsItsChangesAndTheBatchItJoins) {
    AddCanvas(R"({"name": "Slot", "components": {"Rect": {"size": [100, 50]},
                  "Image": {"color": "#ff0000", "radius": 12, "border": 2, "borderColor": "#ffffff"}}})");
    auto& image = Find<Image>("Slot");
    const Rect clip{{0, 0}, {40, 40}};
    const auto draw = [&](Vec2 offset) {
        TriangleBatch batch;
        // This leading rectangle takes vertices 0 to 3 and the first six indices, so the image
        // never starts at zero in the batch.
        batch.AddRect({}, {{0, 0}, {1, 1}}, Color());
        batch.SetClip(clip);
        image.Draw(batch, {{offset, offset + Vec2(100, 50)}});
        return batch;
    };
    const auto corners = [](const TriangleBatch& batch) {
        std::vector<Vec3> points;
        for (const TriangleBatch::Vertex& vertex : batch.Vertices())
            points.push_back(vertex.position);
        return points;
    };
    const auto colours = [](const TriangleBatch& batch) {
        std::set<std::array<std::uint8_t, 3>> found;
        for (const TriangleBatch::Vertex& vertex : batch.Vertices())
            found.insert({vertex.color.r, vertex.color.g, vertex.color.b});
        return found;
    };

    const TriangleBatch first = draw({0, 0});
    ASSERT_EQ(first.Runs().size(), 2u);
    EXPECT_EQ(first.Runs()[1].clip, clip);
    // Indices have to be shifted by the vertices already present; any value below 4 would point
    // into the leading rectangle.
    EXPECT_TRUE(std::ranges::all_of(std::span(first.Indices()).subspan(6), [](std::uint32_t i) { return i >= 4; }))
        << "it counts from its own vertices";
    const TriangleBatch again = draw({0, 0});
    EXPECT_EQ(corners(again), corners(first));
    EXPECT_EQ(again.Indices(), first.Indices());

    const std::vector<Vec3> moved = corners(draw({10, 0}));
    ASSERT_EQ(moved.size(), first.Vertices().size());
    // The first four vertices belong to the leading rectangle, which does not move with the
    // offset.
    for (std::size_t i = 4; i < moved.size(); ++i)
        EXPECT_NEAR(moved[i].x - 10, first.Vertices()[i].position.x, 1e-4f);

    image.SetColor(Color{0, 0, 1});
    EXPECT_TRUE(colours(draw({0, 0})).contains({0, 0, 255}));
    EXPECT_FALSE(colours(draw({0, 0})).contains({255, 0, 0}));
    image.SetFillAmount(0.5f);
    EXPECT_NE(corners(draw({0, 0})), corners(first));
}

} // namespace
} // namespace Engine::Testing
