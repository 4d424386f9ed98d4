/*
 * Drives the booted sandbox through SDL, with events coming from a private X server or from a
 * virtual pad, so window, devices and gameplay are exercised together. The server's process is a
 * base class listed before the game fixture: it is up, with its environment variables set, before
 * the game is built, and ends after the game is gone. Shell commands inject keys and pointer
 * movements, and frames are stepped after each so that the game can take them in before anything
 * is checked.
 */
#include "CodeBase/Interactive/DualStateInteractor.h"
#include "CodeBase/Player/PlayerInterfaces.h"
#include "Engine/Platform/Window.h"
#include "Support/Bot.h"
#include "Support/GameTest.h"

#include <SDL.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace CodeBase::Testing {
namespace {

/// An X server of the test's own.
class Display {
public:
    // The shell prints its own process id and then turns into Xvfb through exec, so the id read
    // first is the server's. Xvfb picks a free display and prints its number next, which also
    // shows that it is ready.
    Display() : _server(popen("echo $$; exec Xvfb -displayfd 1 -noreset -screen 0 320x180x24", "r")) {
        int number = 0;
        if (!_server || std::fscanf(_server, "%d %d", &_process, &number) != 2)
            throw Error("Xvfb does not start");
        setenv("DISPLAY", fmt::format(":{}", number).c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        setenv("ALSOFT_DRIVERS", "null", 1);
    }
    Display(const Display&) = delete;
    ~Display() {
        // The signal goes first because pclose waits for the process to end, and the server would
        // not end by itself.
        kill(_process, SIGTERM);
        pclose(_server);
    }

private:
    std::FILE* _server;
    int _process = 0;
};

/// The sandbox in a real window, worked through the X server's own keyboard and mouse.
class RealInputTest : private Display, public GameTest {
protected:
    // The platform is chosen and the window added before the boot. Focus comes last, since
    // xdotool's key presses go to the window that has it.
    void Open(bool mobile) {
        Subsystem<Platform>().isMobile = mobile;
        GetRuntime().Add<Window>(WindowOptions{"Sandbox", {320, 180}, false, false});
        Boot("Sandbox");
        Do("search --sync --name Sandbox windowfocus --sync");
    }

    void Do(const std::string& command) {
        ASSERT_EQ(std::system(("xdotool " + command).c_str()), 0) << command;
        Step(6);
    }

    // The key stays down between the two commands, and a failed wait is not fatal, so the key is
    // released in either case.
    void WalkUntil(const std::function<bool()>& arrived) {
        Do("keydown w");
        EXPECT_TRUE(RunUntil(arrived, 5));
        Do("keyup w");
    }

    static float Yaw() {
        return DeltaAngle(0, ToEuler(Service<Player::IPlayerLocomotion>().CharacterTransform().Rotation()).y);
    }
};

TEST_F(RealInputTest, KeysWalkAClickOpensTheDoorAndTheMouseTurns) {
    Open(false);
    WalkUntil([] { return Bot::Position().z > 3.3f; });
    Do("click 1");
    EXPECT_TRUE(Find<Interactive::DoorComponent>("Door").IsOpened());
    WalkUntil([] { return Bot::Position().z > 6; });

    Do("mousemove_relative 1 0"); // The first movement after a grab only finds the pointer.
    const float before = Yaw();
    Do("mousemove_relative 60 0");
    // At the default sensitivity 60 pixels turn the player by 10 degrees, give or take one.
    EXPECT_NEAR(Yaw() - before, 10, 1);
}

TEST_F(RealInputTest, OnAMobilePlatformTheMouseIsAFinger) {
    Open(true);
    // The button stays down after a drag of 40 pixels upwards, which walks the player forward
    // until the release below. The second drag, in the right half of the 320-pixel window, turns.
    Do("mousemove 40 140 mousedown 1 mousemove 40 100");
    EXPECT_TRUE(RunUntil([] { return Bot::Position().z > 1; }, 2));
    Do("mouseup 1 mousemove 200 90 mousedown 1 mousemove 260 90 mouseup 1");
    EXPECT_NEAR(Yaw(), 10, 1);
}

TEST_F(RealInputTest, AGamepadWorksFromPluggingInToUnplugging) {
    Open(false);
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                SDL_CONTROLLER_BUTTON_MAX, 0);
    Step(2);
    // SDL finds a joystick by instance id only once it is open, so a non-null pad shows that the
    // game has opened it by itself during the two frames.
    SDL_Joystick* pad = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
    ASSERT_TRUE(pad);
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN);
    ASSERT_TRUE(RunUntil([] { return Bot::Position().z > 3.3f; }, 5));
    // Press and release each get their own frames, or the game could miss the press.
    for (const Uint8 down : {1, 0}) {
        SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, down);
        Step(2);
    }
    EXPECT_TRUE(Find<Interactive::DoorComponent>("Door").IsOpened());

    SDL_JoystickDetachVirtual(index);
    Step(2);
    // The stick was still pushed fully forward when the pad went, so the zero has to come from the
    // unplugging.
    EXPECT_EQ(Subsystem<Devices>().Get(Stick::Left), Vec2(0));
}

} // namespace
} // namespace CodeBase::Testing
