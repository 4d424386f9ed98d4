#include "CodeBase/Player/PlayerInterfaces.h"
#include "Playthrough/Road/RoadTest.h"

namespace CodeBase::Testing {
namespace {

/// A player who holds forward from a place on one floor, turns once where the way bends, and lets go on the other.
struct Walk {
    const char* name;
    Vec3 start;
    float yaw;
    std::function<bool(Vec3)> turnsWhen;
    Vec3 looksAt;
    std::function<bool(Vec3)> isThere;
    float seconds; ///< Walking pace all the way, and a moment to spare.
};

void PrintTo(const Walk& walk, std::ostream* out) {
    *out << walk.name;
}

class Stairs : public RoadTest, public ::testing::WithParamInterface<Walk> {};

TEST_P(Stairs, TakeAPlayerBetweenTheFloorsWithoutASnag) {
    const Walk& walk = GetParam();
    Subsystem<Preferences>().SetString("TutorialData", R"({"tutorialCompleted": true})");
    Boot("4.House");
    AwaitControl();
    Find("Vantor").SetActive(false); // Only the house is on trial: he might come out of his room and catch the player.
    Service<Player::IPlayerHandler>().SetPlayerPositionAndRotation(walk.start, FromEuler({0, walk.yaw, 0}));
    bot.Step(2);

    bot.Move({0, 1});
    bool hasTurned = false;
    const bool isThere = RunUntil(
        [&] {
            if (!hasTurned && walk.turnsWhen(Bot::Position())) {
                hasTurned = true;
                bot.LookAt(walk.looksAt);
                bot.Move({0, 1});
            }
            return walk.isThere(Bot::Position());
        },
        walk.seconds);
    const Vec3 at = Bot::Position();
    EXPECT_TRUE(isThere) << fmt::format("The player stands at ({:.2f}, {:.2f}, {:.2f})", at.x, at.y, at.z);
}

// The flight climbs northwards from the hall, along the east wall, to a quarter landing in the corner; three steps turn
// west from there up to the landing's corridor, which the banister leads along to a newel at their south side. They are
// open to the corridor and to the floor north of them, where the banister round the well begins with a newel beside
// the quarter landing. Downstairs the first two steps sweep out westwards into the hall, round the foot of the
// banister, which begins on the third, and whoever comes along the flight's side from the back hall walks onto them.
const auto OnTheGroundFloor = [](Vec3 at) { return at.y < 0.05f && at.z < 3.4f; };
const auto InTheHallsMiddle = [](Vec3 at) { return at.y < 0.05f && at.x < 8.1f; };
const auto OnTheQuarterLanding = [](Vec3 at) { return at.y < 2.8f && at.y > 2.5f && at.x > 9.3f; };
const auto InTheCorridor = [](Vec3 at) { return at.x < 8 && at.y > 3.1f; };

INSTANTIATE_TEST_SUITE_P(House, Stairs,
                         ::testing::Values(Walk{"DownFromTheCorridor",
                                                {7.6f, 3.2f, 8.05f},
                                                90,
                                                [](Vec3 at) { return at.x > 9.7f; },
                                                {10.05f, 1.2f, 2.5f},
                                                OnTheGroundFloor,
                                                2.8f},
                                           Walk{"DownAlongTheBanisterFromTheGuestRoomSide",
                                                {7.6f, 3.2f, 4.2f},
                                                20,
                                                [](Vec3 at) { return at.z > 7.7f; },
                                                {10.2f, 2.6f, 8.05f},
                                                OnTheQuarterLanding,
                                                2.5f},
                                           Walk{"DownFromTheStreamingRoomSide",
                                                {10.2f, 3.2f, 9.6f},
                                                270,
                                                [](Vec3 at) { return at.x < 8.3f; },
                                                {10.2f, 2.6f, 8.05f},
                                                OnTheQuarterLanding,
                                                1.9f},
                                           Walk{"DownFromTheBedroomSide",
                                                {7.3f, 3.2f, 10.6f},
                                                160,
                                                [](Vec3 at) { return at.z < 8.3f; },
                                                {10.2f, 2.6f, 8.05f},
                                                OnTheQuarterLanding,
                                                1.7f},
                                           Walk{"DownFromTheFloorNorthOfTheSteps",
                                                {8.9f, 3.2f, 10.6f},
                                                180,
                                                [](Vec3 at) { return at.z < 8.3f; },
                                                {10.2f, 2.6f, 8.05f},
                                                OnTheQuarterLanding,
                                                1.7f},
                                           Walk{"UpOntoTheFloorNorthOfTheSteps",
                                                {10.2f, 2.67f, 8.05f},
                                                270,
                                                [](Vec3 at) { return at.x < 9; },
                                                {8.9f, 4.8f, 11},
                                                [](Vec3 at) { return at.z > 9.6f && at.y > 3.1f; },
                                                1.5f},
                                           Walk{"DownOverTheSweptStepsIntoTheHall",
                                                {10.05f, 2.67f, 7.6f},
                                                180,
                                                [](Vec3 at) { return at.z < 3.7f; },
                                                {6.5f, 1.2f, 3.6f},
                                                InTheHallsMiddle,
                                                3.2f},
                                           Walk{"AlongTheFlightsSideOverTheSweptSteps",
                                                {8.9f, 0, 6.6f},
                                                175,
                                                [](Vec3 at) { return at.z < 3.4f; },
                                                {6.5f, 1.2f, 3},
                                                InTheHallsMiddle,
                                                2.5f},
                                           Walk{"UpFromTheHallOverTheSweptSteps",
                                                {7.2f, 0, 3.65f},
                                                90,
                                                [](Vec3 at) { return at.x > 9.8f; },
                                                {10.2f, 2.6f, 8.05f},
                                                OnTheQuarterLanding,
                                                3.2f},
                                           Walk{"UpAndTurningOnTheQuarterLanding",
                                                {9.7f, 0, 2.4f},
                                                0,
                                                [](Vec3 at) { return at.z > 7.7f; },
                                                {6, 4.8f, 8.05f},
                                                InTheCorridor,
                                                2.8f},
                                           Walk{"UpCuttingRoundTheNewelAtTheTurn",
                                                {9.5f, 0, 2.4f},
                                                2,
                                                [](Vec3 at) { return at.z > 7; },
                                                {6, 4.8f, 8.9f},
                                                InTheCorridor,
                                                2.9f}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace CodeBase::Testing
