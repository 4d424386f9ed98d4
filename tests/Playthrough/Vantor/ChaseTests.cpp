#include "Playthrough/Vantor/VantorTest.h"

namespace CodeBase::Testing {
namespace {

class Chase : public VantorTest {
protected:
    static constexpr Vec3 OnTheLawn{18.5f, 0, 11.5f};

    static bool IsSeen() { return Vantor().Detector().IsPlayerSpotted(); }
    static bool IsCaught() { return Vantor().Detector().IsPlayerCaught(); }

    /// He leaves what he was doing and stands there, facing that way, and the player stands where they are put.
    static void Stage(Vec3 him, float yaw, Vec3 player) {
        Vantor().DisableAgent();
        Vantor().Agent().SetEnabled(true);
        Vantor().Agent().Warp(him);
        Vantor().Owner().SetRotation(FromEuler({0, yaw, 0}));
        PutPlayer(player, yaw);
        Vantor().EnableAgent();
    }

    void HideIn(const char* closet) {
        bot.WalkTo(Find(closet).TransformPoint({0, 0, 1.2f}));
        bot.Use(fmt::format("{}/LeftDoor", closet).c_str());
        bot.Wait(0.3f);
        bot.LookAt(Find(closet).Position() + Axis::Up * 1.5f);
        bot.Move({0, 1});
        bot.WaitUntil("the closet to hide the player", [&] { return Find<Ai::HidingPlace>(closet).IsPlayerInside(); });
        bot.Move({});
    }
};

/// A player who stands still where he sees them, that far away, and the least and the most time from the moment that
/// he does to the grab: the head start, and the proof that he comes all the same.
struct Sighting {
    int difficulty;
    float distance;
    float headStart;
    float latest;
};

void PrintTo(const Sighting& sighting, std::ostream* out) {
    *out << fmt::format("{} m on difficulty {}", sighting.distance, sighting.difficulty);
}

class SeenOnTheLawn : public Chase, public ::testing::WithParamInterface<Sighting> {};

TEST_P(SeenOnTheLawn, ThePlayerHasAHeadStartAndIsCaughtIfTheyStayPut) {
    const Sighting sighting = GetParam();
    Enter("Yard", sighting.difficulty);
    // Across open grass, facing the player's back.
    Stage(OnTheLawn - Axis::Right * sighting.distance, 90, OnTheLawn);
    bot.WaitUntil("him to see the player", IsSeen, 0.5f);
    const double seen = Time::Now();
    ASSERT_TRUE(RunUntil(IsCaught, sighting.latest));
    EXPECT_GE(Time::Now() - seen, sighting.headStart);
}

// Easy sees only near, Hard far. Normal's sight ends short of 10 m.
INSTANTIATE_TEST_SUITE_P(Difficulties, SeenOnTheLawn,
                         ::testing::Values(Sighting{Chase::Easy, 3.5f, 2.5f, 4}, Sighting{Chase::Normal, 5, 2.5f, 4},
                                           Sighting{Chase::Normal, 7.5f, 3.3f, 5}, Sighting{Chase::Hard, 5, 1.7f, 3},
                                           Sighting{Chase::Hard, 10, 3.3f, 5}));

// Seen halfway along the landing, the player who makes off at once through the gym is out of his sight long enough
// to lose him, and hides in the streaming room while he looks for them.
TEST_F(Chase, OnNormalAPlayerSeenAtMidRangeCanGetAway) {
    EnterHouse(Normal);
    PutPlayerAway();
    bot.Wait(0.5f);
    // At the north end of the landing, looking along it.
    const Vec3 him{7.6f, 3.2f, 12.2f};
    Stage(him, 180, him - Axis::Forward * 5.0f);
    bot.WaitUntil("him to see the player", IsSeen, 0.5f);
    bool isFound = false;
    bot.onFrame = [&] { isFound |= IsCaught() || HisState() == State::CheckHidingPlace; };
    bot.Wait(0.5f); // The player takes in the sign.
    bot.WalkTo("DoorGym", 0.5f);
    bot.WalkTo("PatrolGym", 0.5f);
    bot.WalkTo("DoorGymSide", 0.5f);
    HideIn("StreamingRoomCloset");
    bot.Wait(15);
    bot.onFrame = nullptr;
    EXPECT_FALSE(isFound);
}

// A step that he hears brings a sign of its own, which the player does not find still up when play comes back.
TEST_F(Chase, TheSignThatHeHeardThePlayerGoesWithTheGrab) {
    Enter("Yard", Normal);
    // Up to his back, and into him before he has turned round.
    Stage(OnTheLawn, 90, OnTheLawn - Axis::Right * 1.5f);
    bot.Move({0, 1});
    bot.WaitUntil("him to hear a step", [] { return Find("Vantor/HeardSign").IsActiveInHierarchy(); }, 1);
    bot.WaitUntil("him to grab the player", IsCaught, 2);
    bot.Halt();
    ASSERT_FALSE(IsSeen());
    Step(1);
    EXPECT_FALSE(Find("Vantor/HeardSign").IsActiveInHierarchy()) << "left up behind the grab and the card after it";
    ASSERT_TRUE(RunUntil([] { return !IsCaught(); }, 30));
    EXPECT_FALSE(Find("Vantor/HeardSign").IsActiveInHierarchy());
}

} // namespace
} // namespace CodeBase::Testing
