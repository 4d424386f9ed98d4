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

// The flight climbs northwards from the hall, along the east wall, to the landing; its banister and the landing's
// railing stand along its west side.
const auto OnTheGroundFloor = [](Vec3 at) { return at.y < 0.05f && at.z < 4.3f; };
const auto Straight = [](Vec3) { return false; };

INSTANTIATE_TEST_SUITE_P(
    House, Stairs,
    ::testing::Values(Walk{"DownFromTheGuestRoomSide",
                           {8.3f, 3.2f, 9.6f},
                           90,
                           [](Vec3 at) { return at.x > 9.5f; },
                           {9.9f, 1.6f, 4.5f},
                           OnTheGroundFloor,
                           3},
                      Walk{"DownBearingTowardsTheNewel", {9.44f, 3.2f, 11}, 185, Straight, {}, OnTheGroundFloor, 2.6f},
                      Walk{"UpAndRoundTheNewel",
                           {9.7f, 0, 3.4f},
                           357,
                           [](Vec3 at) { return at.z > 9.2f; },
                           {6, 4.8f, 9.5f},
                           [](Vec3 at) { return at.x < 8 && at.y > 3.1f; },
                           3.2f},
                      Walk{"UpAndTurningOnTheTopTread",
                           {9.7f, 0, 3.4f},
                           0,
                           [](Vec3 at) { return at.z > 8.6f; },
                           {6, 4.8f, 9.6f},
                           [](Vec3 at) { return at.x < 8 && at.y > 3.1f; },
                           3.2f}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace CodeBase::Testing
