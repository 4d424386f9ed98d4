/*
 * Steers the player through the sandbox scene and checks walking, looking, crouching and the noise
 * of steps. The tests boot the scene, act through a bot or raw device input, let frames run and
 * then read the body, the view or the signs on the screen. Touch tests mark the platform as mobile
 * before Boot. One look scale runs through the expected angles: a sixth of a degree for each pixel
 * of mouse or finger.
 */
#include "CodeBase/Input/MobileInputProxy.h"
#include "CodeBase/NoiseSystem/NoiseEventsSystem.h"
#include "CodeBase/Player/PlayerInterfaces.h"
#include "CodeBase/Settings/Difficulty.h"
#include "CodeBase/Utility/FootstepPlayer.h"
#include "Support/Bot.h"
#include "Support/GameTest.h"

namespace CodeBase::Testing {
namespace {

using Utility::FloorType;

class PlayerTest : public GameTest {
protected:
    // The service is looked up on each call, so both helpers need a booted scene.
    static Player::IPlayerLocomotion& Body() { return Service<Player::IPlayerLocomotion>(); }
    static Vec3 ViewAngles() { return ToEuler(Body().CameraTarget().Rotation()); }

    Bot bot;
};

class SandboxWalkTest : public PlayerTest, public testing::WithParamInterface<Bot::Controls> {};

TEST_P(SandboxWalkTest, CrossesThreeKindsOfFloorAndClimbsTheStairs) {
    Subsystem<Platform>().isMobile = GetParam() == Bot::Controls::Touch;
    Boot("Sandbox");
    // The fixture's bot has the default controls; it is replaced after Boot by one that uses the
    // controls under test.
    bot = Bot(GetParam());
    std::set<FloorType> floors;
    // Called on every frame of the walk, the set keeps each floor type once, so its size is the
    // number of kinds crossed.
    bot.onFrame = [&] { floors.insert(Find<Utility::FloorDetector>("Footsteps").GetFloorType()); };
    bot.WalkTo("Finish");
    EXPECT_LT(glm::distance(bot.Position(), Find("Finish").Position()), 0.3f);
    EXPECT_EQ(floors.size(), 3u);
    EXPECT_EQ(Find<Utility::FloorDetector>("Footsteps").GetFloorType(), FloorType::Stone);
}

INSTANTIATE_TEST_SUITE_P(Controls, SandboxWalkTest,
                         testing::Values(Bot::Controls::KeyboardAndMouse, Bot::Controls::Gamepad,
                                         Bot::Controls::Touch));

TEST_F(PlayerTest, AMouseMovementTurnsTheViewAlikeAtAnyFrameRate) {
    Boot("Sandbox");
    for (const float rate : {30.0f, 60.0f, 144.0f}) {
        // The same 120 pixels must turn the view by 20 degrees, 120 / 6, at each of the three
        // rates. A turn scaled by frame time would differ between them.
        frameTime = 1 / rate;
        Step(2);
        const float before = ViewAngles().y;
        Subsystem<Devices>().MoveMouseBy({120, 0});
        Step(2);
        EXPECT_NEAR(DeltaAngle(before, ViewAngles().y), 20, 0.01f) << rate;
    }
}

class TouchLookTest : public PlayerTest {
protected:
    TouchLookTest() {
        Subsystem<Platform>().isMobile = true;
        Boot("Sandbox");
    }

    /// The view's turn for a finger that goes down, moves 60 pixels to the right over that many frames and lifts.
    /// A stall makes one frame in the middle that long.
    float Swipe(int finger, Vec2 from, int frames = 6, float stall = 0) {
        const float before = ViewAngles().y;
        const float usual = frameTime;
        hands.SendTouch(finger, from);
        Step();
        for (int frame = 1; frame <= frames; ++frame) {
            // With 6 frames the stall falls on the fourth and with 4 on the third, so the finger
            // is moving before it, during it and after it.
            frameTime = stall > 0 && frame == frames / 2 + 1 ? stall : usual;
            // Worked out from the starting point rather than added up, so the last frame ends 60
            // pixels to the right whatever the number of frames.
            hands.SendTouch(finger, from + Vec2(60.0f * static_cast<float>(frame) / static_cast<float>(frames), 0));
            Step();
        }
        frameTime = usual;
        hands.LiftTouch(finger);
        Step(2);
        return DeltaAngle(before, ViewAngles().y);
    }

    // Dereferenced unchecked, so the stick has to have a place on the screen when this is called.
    static Rect Stick() { return *Service<Input::IMobileDeadZone>().ScreenRect(); }

    Devices& hands = Subsystem<Devices>();
};

// Each swipe goes down somewhere else than the last one lifted, so a delta from a stale place would show.
TEST_F(TouchLookTest, ASwipeTurnsTheViewByItsLengthAloneAtAnySpeedAndFrameRate) {
    struct Case {
        float rate;
        int frames;
        float stall;
    };
    int index = 0;
    // The cases range from a swipe done within one frame to one of 30 frames, and two of them
    // stall on the way. Each covers 60 pixels, so each has to turn the view by 10 degrees.
    for (const Case& each : {Case{30, 1, 0}, {60, 6, 0}, {144, 30, 0}, {60, 6, Time::MaxFrame}, {144, 4, 2.0f}}) {
        frameTime = 1 / each.rate;
        const Vec2 from = Screen::Size() * Vec2(0.5f, 0.6f) + Vec2(45, -30) * static_cast<float>(index++);
        EXPECT_NEAR(Swipe(0, from, each.frames, each.stall), 10, 0.01f) << each.rate << " " << each.frames;
    }
}

TEST_F(TouchLookTest, WithAThumbOnTheStickTheOtherFingerLooksAndTheStickDoesNot) {
    const Vec2 look = Screen::Size() * Vec2(0.6f, 0.5f);
    hands.SendTouch(0, Stick().Center());
    Step();
    EXPECT_NEAR(Swipe(1, look), 10, 0.01f);
    EXPECT_NEAR(Swipe(1, look + Vec2(200, 100)), 10, 0.01f);

    const float before = ViewAngles().y;
    // This finger rests where it went down while the thumb moves. Any turn of the view would
    // therefore come from the thumb, which belongs to the stick from its first touch on, even 900
    // pixels away.
    hands.SendTouch(1, look);
    for (const float x : {100.0f, 400.0f, 900.0f}) { // The thumb drags far out of the stick's area.
        hands.SendTouch(0, Stick().Center() + Vec2(x, 0));
        Step();
    }
    hands.LiftTouch(0);
    hands.LiftTouch(1);
    Step(2);
    EXPECT_NEAR(DeltaAngle(before, ViewAngles().y), 0, 0.01f);
    // Once lifted, finger 0 is no longer tied to the stick and can look around when it goes down
    // elsewhere.
    EXPECT_NEAR(Swipe(0, look), 10, 0.01f);
}

// Where nothing is drawn, as in a closet, nothing keeps a finger from looking.
TEST_F(TouchLookTest, WhileTheStickIsHiddenItsPlaceLooksToo) {
    auto& controls = Service<Input::IMobileInputProxy>();
    // Taken while the stick is shown, for use in the swipes made after it is hidden.
    const Vec2 onTheStick = Stick().Center();
    EXPECT_NEAR(Swipe(0, onTheStick), 0, 0.01f);
    controls.SetActiveMovementInput(false);
    EXPECT_NEAR(Swipe(0, onTheStick + Vec2(5, 0)), 10, 0.01f);
    controls.Hide();
    EXPECT_NEAR(Swipe(0, onTheStick + Vec2(10, 0)), 10, 0.01f);
    // Show has to bring the stick back even though its movement input was switched off separately
    // above, so its place stops turning the view again.
    controls.Show();
    EXPECT_NEAR(Swipe(0, onTheStick + Vec2(15, 0)), 0, 0.01f);
}

TEST_F(PlayerTest, APlacementLookingUpStaysUpAndPitchIsLimited) {
    Boot("Sandbox");
    Service<Player::IPlayerHandler>().SetPlayerPositionAndRotation({}, FromEuler({-30, 90, 0}));
    Subsystem<Devices>().MoveMouseBy({0, 6});
    Step(2);
    // Angles are read from 0 to 360. The placement's -30 is 330, and 6 pixels of mouse turn one
    // degree further up, to 329.
    EXPECT_NEAR(ViewAngles().x, 329, 0.01f);
    // The yaw of 90 turns the body itself to face along x, while the pitch must not tilt it.
    EXPECT_NEAR(Body().CharacterTransform().Forward().x, 1, 1e-4f);
    // Unlimited, 5000 pixels would be some 833 degrees; looking down has to stop at 60.
    Subsystem<Devices>().MoveMouseBy({0, -5000});
    Step(2);
    EXPECT_NEAR(ViewAngles().x, 60, 0.01f);
}

// The sign beside the crosshair follows the body, not the key.
TEST_F(PlayerTest, CannotStandUpUnderALowCeiling) {
    Boot("Sandbox");
    const auto signShown = [] { return Find("Crosshair/Crouched").IsActiveInHierarchy(); };
    EXPECT_FALSE(signShown());
    bot.Crouch();
    EXPECT_TRUE(signShown());
    bot.WalkStraightTo(Find("UnderCeiling").Position());
    // This press asks to stand up, and the ceiling has to refuse it.
    bot.Crouch();
    EXPECT_TRUE(Body().IsSitting());
    EXPECT_TRUE(signShown());
    bot.WalkStraightTo({});
    // The refused press must not be kept for later: had the body risen by itself on the way out,
    // this press would crouch it again.
    bot.Crouch();
    EXPECT_FALSE(Body().IsSitting());
    EXPECT_FALSE(signShown());
    EXPECT_NEAR(Body().CameraTarget().Position().y, 1.62f, 0.01f);
}

// Also while a low ceiling keeps the body down after a press.
TEST_F(PlayerTest, TheTouchCrouchButtonLightsWhileCrouched) {
    Subsystem<Platform>().isMobile = true;
    Boot("Sandbox");
    bot = Bot(Bot::Controls::Touch);
    const auto lit = [] { return Find("MobileInput/SitButton/Crouched").IsActiveInHierarchy(); };
    EXPECT_FALSE(lit());
    // The light goes through the same round as the sign in the test above: on with the first
    // press, still on after the refused one, off once the body stands.
    bot.Crouch();
    EXPECT_TRUE(lit());
    bot.WalkStraightTo(Find("UnderCeiling").Position());
    bot.Crouch();
    EXPECT_TRUE(Body().IsSitting());
    EXPECT_TRUE(lit());
    bot.WalkStraightTo({});
    bot.Crouch();
    EXPECT_FALSE(Body().IsSitting());
    EXPECT_FALSE(lit());
}

TEST_F(PlayerTest, StepsAreHeardOnlyWhileWalkingAndLessFarWhenCrouched) {
    Boot("Sandbox");
    std::vector<float> radii;
    Service<NoiseSystem::INoiseEventsSystem>().OnNoiseEmitted.Subscribe(
        this, [&](const NoiseSystem::NoiseEvent& noise) { radii.push_back(noise.radius); });
    const auto& difficulty = Service<Settings::IDifficultyService>().SelectedDifficulty();
    const auto& source = Find<AudioSource>("Footsteps");
    // Read before the first step, as the volume to compare the crouched steps with.
    const float loud = source.Volume();

    bot.Wait(2);
    EXPECT_TRUE(radii.empty());
    bot.Move({0, 1});
    bot.WaitUntil("a step", [&] { return source.IsPlaying(); }, 1);
    bot.Wait(2);
    // The step just waited for is among the five, as the list has been filling since the movement
    // began. Exactly five guards the rhythm, and each must carry the standing radius.
    EXPECT_THAT(radii, testing::AllOf(testing::SizeIs(5), testing::Each(difficulty.StandingDetectionRadius())));
    bot.Crouch();
    bot.Wait(1);
    // The earlier entries still hold the standing radius, so the latest step is the one to check.
    EXPECT_EQ(radii.back(), difficulty.SittingDetectionRadius());
    EXPECT_FLOAT_EQ(source.Volume(), loud * 0.6f);

    radii.clear();
    // The bot has not let go of its movement, so it is the switch alone that must stop both the
    // body and the steps.
    Service<Player::IPlayerMovement>().SetActive(false);
    const Vec3 stopped = bot.Position();
    bot.Wait(1);
    EXPECT_TRUE(radii.empty());
    EXPECT_EQ(bot.Position(), stopped);
}

} // namespace
} // namespace CodeBase::Testing
