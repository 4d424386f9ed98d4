/*
 * Feeds simulated keys, pads, sticks, mouse and touches through the input system and checks what
 * its listeners are told. Recorder turns each hook into a word, and View sums the look deltas into
 * a yaw angle. Input that is sent takes effect in the next Step, so the tests send first, step,
 * and then read. The cursor provider is checked on its own at the end, on a desktop and on a
 * phone.
 */
#include "CodeBase/Input/CursorProvider.h"
#include "CodeBase/Input/InputSystem.h"
#include "Engine/Platform/Devices.h"
#include "Support/GameTest.h"

namespace CodeBase::Input {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Stands for the on-screen controls: a square of 300 pixels at the screen's origin. Where a finger
// starts in relation to it decides which finger looks around.
struct DeadZone : IMobileDeadZone {
    std::optional<Rect> ScreenRect() const override { return Rect{{0, 0}, {300, 300}}; }
};

/// Turns as the player's view does at the default sensitivity.
struct View : LookActionsListener {
    using LookActionsListener::HasPointer;
    using LookActionsListener::LookActionsListener;

    // The delta is multiplied by the frame's time, so the listener must deliver a rate and not a
    // distance for the turn to be the same at each frame rate.
    void OnLook(Vec2 delta) override { yaw += delta.x * 10 * tickTime; }

    float yaw = 0;
    float tickTime = 0;
};

// One object listens to six groups of actions and writes all of them to one list, so a test also
// sees when a button reaches several hooks, and in which order.
struct Recorder : PlayerActionsListener,
                  PauseActionsListener,
                  NumberActionsListener,
                  InventoryActionsListener,
                  GameplayActionsListener,
                  InteractionActionsListener {
    using InteractionActionsListener::InteractionActionsListener;
    using PlayerActionsListener::MoveDirection;

    void Sit() override { calls.emplace_back("sit"); }
    void OnPause() override { calls.emplace_back("pause"); }
    void OnNumberButtonPerformed(int number) override { calls.push_back(std::to_string(number)); }
    void OnNextButtonPerformed() override { calls.emplace_back("next"); }
    void ShowHint() override { calls.emplace_back("hint"); }
    void OnThrowButtonPerformed() override { calls.emplace_back("throw"); }
    void UseSelectableItem() override { calls.emplace_back("use"); }
    void OnStart(Vec2 point) override { calls.push_back(fmt::format("start {} {}", point.x, point.y)); }
    void OnEnd(Vec2) override { calls.emplace_back("end"); }

    std::vector<std::string> calls;
};

class InputTest : public Testing::EngineTest {
protected:
    InputTest() {
        // Keeps the frame's time for View::OnLook, which has to scale by the same frame that
        // produced the delta.
        GetRuntime().On(Phase::ScopeTick).Subscribe(this, [this] { view.tickTime = Time::Delta(); });
        Step();
    }

    // Sends one edge, runs one frame and takes the calls away, so the next use starts from an
    // empty list.
    template <class Button>
    std::vector<std::string> CallsOn(Button button, bool down) {
        devices.Send(button, down);
        Step();
        return std::exchange(recorder.calls, {});
    }

    // The order of these members matters: view and recorder are built from the platform and the
    // dead zone, and the input system, which is given both listeners, is declared last and so
    // destroyed first.
    Devices& devices = Subsystem<Devices>();
    Utility::PlatformDetector platform;
    DeadZone deadZone;
    View view{platform, deadZone};
    Recorder recorder{platform};
    InputSystem input{{recorder, recorder}, {recorder}, {recorder}, {view}, {recorder}, {recorder}, {recorder}, {}};
};

TEST_F(InputTest, ButtonsReachTheirHooksOnTheRightEdge) {
    const auto expect = [&](auto button, const std::vector<std::string>& press, const std::vector<std::string>& lift) {
        EXPECT_EQ(CallsOn(button, true), press) << EnumName(button);
        EXPECT_EQ(CallsOn(button, false), lift) << EnumName(button);
    };
    // Escape pauses when it is lifted, P and Start when they are pressed.
    expect(Key::Escape, {}, {"pause"});
    expect(Key::P, {"pause"}, {});
    expect(PadButton::Start, {"pause"}, {});
    expect(Key::C, {"sit"}, {}); // Attached twice, told once.
    expect(Key::F, {"throw", "use"}, {});
    expect(Key::Digit0, {"0"}, {});
    expect(Key::Digit9, {"9"}, {});
    expect(PadButton::LeftShoulder, {"sit"}, {});
    expect(PadButton::RightShoulder, {"next"}, {});
    expect(PadButton::North, {"7"}, {});
    expect(PadButton::Select, {"hint"}, {});
    // A pad has no pointer position, so the interaction starts at 640 360, and the view must not
    // take this press for a pointer of its own.
    expect(PadButton::South, {"use", "start 640 360"}, {"end"});
    EXPECT_FALSE(view.HasPointer());

    input.Dispose();
    expect(Key::P, {}, {});
}

TEST_F(InputTest, TapsShorterThanAFrameAreNotLost) {
    // All three taps are sent before a single frame runs. Each must still give its own call, in
    // order, even the repeated key.
    for (const Key key : {Key::Digit1, Key::Digit1, Key::Digit2})
        devices.Tap(key);
    Step(5);
    EXPECT_THAT(recorder.calls, ElementsAre("1", "1", "2"));
}

TEST_F(InputTest, AKeyHeldWhileAMapIsEnabledDoesNotPress) {
    // Both keys go down while the map is off. Lifting Escape afterwards must not pause, since its
    // press was not seen, but W is still held and counts as movement at once.
    input.GetPlayerInput().Disable();
    devices.Send(Key::W, true);
    EXPECT_THAT(CallsOn(Key::Escape, true), IsEmpty());
    input.GetPlayerInput().Enable();
    EXPECT_THAT(CallsOn(Key::Escape, false), IsEmpty());
    EXPECT_EQ(recorder.MoveDirection(), Vec2(0, 1));
}

TEST_F(InputTest, KeysAndSticksMoveTogether) {
    devices.Send(Key::W, true);
    CallsOn(Key::RightArrow, true);
    // Two keys give a direction of length 1, not 1.41, so walking diagonally is no faster.
    EXPECT_NEAR(glm::distance(recorder.MoveDirection(), Normalized(Vec2(1, 1))), 0, 1e-5);
    CallsOn(Key::S, true);
    EXPECT_EQ(recorder.MoveDirection(), Vec2(1, 0));

    // A stick beyond its dead zone replaces the keys and is not added to them: W, S and the right
    // arrow are still down here. Once it is back near the centre, they count again.
    devices.Send(Stick::Left, {0, -1});
    Step();
    EXPECT_EQ(recorder.MoveDirection(), Vec2(0, -1));
    devices.Send(Stick::Left, {0.05f, -0.1f}); // Within the dead zone.
    Step();
    EXPECT_EQ(recorder.MoveDirection(), Vec2(1, 0));

    devices.ReleaseAll();
    Step();
    EXPECT_EQ(recorder.MoveDirection(), Vec2(0));
}

TEST_F(InputTest, LookingDoesNotDependOnTheFrameRate) {
    for (const int rate : {30, 60, 144}) {
        view.yaw = 0;
        for (int frame = 0; frame < rate; ++frame) {
            // Frames of half and one and a half times the length alternate, which still adds up to
            // one second. 540 pixels in that second make 90 degrees, or 6 pixels a degree, at each
            // rate.
            frameTime = (frame % 2 == 0 ? 0.5f : 1.5f) / static_cast<float>(rate);
            devices.MoveMouseBy({540.0f / static_cast<float>(rate), 0});
            Step();
        }
        EXPECT_NEAR(view.yaw, 90, 0.01) << rate;

        view.yaw = 0;
        frameTime = 1.0f / static_cast<float>(rate);
        devices.Send(Stick::Right, {1, 0});
        // A stick held fully over for one second turns by 180 degrees.
        Step(rate);
        devices.Send(Stick::Right, {0, 0});
        EXPECT_NEAR(view.yaw, 180, 4) << rate;
    }
}

TEST_F(InputTest, TheSecondFingerLooksOnlyWhileTheFirstIsOnTheControls) {
    // The three sources move by different amounts, 6, 60 and 600 pixels, so the angle tells which
    // one was used: 1, 10 or 100 degrees. The fingers are lifted before the frame runs, so a
    // movement must also survive its own release.
    const auto swipe = [&](Vec2 firstStart) {
        view.yaw = 0;
        devices.SendTouch(0, firstStart);
        devices.SendTouch(1, {900, 400});
        Step();
        devices.SendTouch(0, firstStart + Vec2(6, 0));
        devices.SendTouch(1, {960, 400});
        devices.MoveMouseBy({600, 0});
        devices.ReleaseAll();
        Step(2);
        return view.yaw;
    };
    EXPECT_NEAR(swipe({500, 100}), 100, 0.01); // The mouse.
    Subsystem<Platform>().isMobile = true;
    // The first finger starts inside the 300 pixel square, so the second one looks. From 500 it
    // starts outside, and looks itself.
    EXPECT_NEAR(swipe({100, 100}), 10, 0.01);
    EXPECT_NEAR(swipe({500, 100}), 1, 0.01);
}

TEST_F(InputTest, AFrozenCursorAndAPhoneIgnoreShowingAndHiding) {
    CursorProvider cursor(platform);
    cursor.HideCursor();
    // While the lock is on, ShowCursor has no effect, and taking the lock off does not make up for
    // it: the cursor stays hidden until the next call.
    cursor.LockCursor(true);
    cursor.ShowCursor();
    cursor.LockCursor(false);
    EXPECT_TRUE(Cursor::IsLocked() && !Cursor::IsVisible());
    cursor.ShowCursor();
    Subsystem<Platform>().isMobile = true;
    cursor.HideCursor();
    EXPECT_TRUE(!Cursor::IsLocked() && Cursor::IsVisible());
}

} // namespace
} // namespace CodeBase::Input
