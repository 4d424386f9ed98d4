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
    static Player::IPlayerLocomotion& Body() { return Service<Player::IPlayerLocomotion>(); }
    static Vec3 ViewAngles() { return ToEuler(Body().CameraTarget().Rotation()); }

    Bot bot;
};

class SandboxWalkTest : public PlayerTest, public testing::WithParamInterface<Bot::Controls> {};

TEST_P(SandboxWalkTest, CrossesThreeKindsOfFloorAndClimbsTheStairs) {
    Subsystem<Platform>().isMobile = GetParam() == Bot::Controls::Touch;
    Boot("Sandbox");
    bot = Bot(GetParam());
    std::set<FloorType> floors;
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
        frameTime = 1 / rate;
        Step(2);
        const float before = ViewAngles().y;
        Subsystem<Devices>().MoveMouseBy({120, 0});
        Step(2);
        EXPECT_NEAR(DeltaAngle(before, ViewAngles().y), 20, 0.01f) << rate;
    }
}

TEST_F(PlayerTest, APlacementLookingUpStaysUpAndPitchIsLimited) {
    Boot("Sandbox");
    Service<Player::IPlayerHandler>().SetPlayerPositionAndRotation({}, FromEuler({-30, 90, 0}));
    Subsystem<Devices>().MoveMouseBy({0, 6});
    Step(2);
    EXPECT_NEAR(ViewAngles().x, 329, 0.01f);
    EXPECT_NEAR(Body().CharacterTransform().Forward().x, 1, 1e-4f);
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
    bot.Crouch();
    EXPECT_TRUE(Body().IsSitting());
    EXPECT_TRUE(signShown());
    bot.WalkStraightTo({});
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
    const float loud = source.Volume();

    bot.Wait(2);
    EXPECT_TRUE(radii.empty());
    bot.Move({0, 1});
    bot.WaitUntil("a step", [&] { return source.IsPlaying(); }, 1);
    bot.Wait(2);
    EXPECT_THAT(radii, testing::AllOf(testing::SizeIs(5), testing::Each(difficulty.StandingDetectionRadius())));
    bot.Crouch();
    bot.Wait(1);
    EXPECT_EQ(radii.back(), difficulty.SittingDetectionRadius());
    EXPECT_FLOAT_EQ(source.Volume(), loud * 0.6f);

    radii.clear();
    Service<Player::IPlayerMovement>().SetActive(false);
    const Vec3 stopped = bot.Position();
    bot.Wait(1);
    EXPECT_TRUE(radii.empty());
    EXPECT_EQ(bot.Position(), stopped);
}

} // namespace
} // namespace CodeBase::Testing
