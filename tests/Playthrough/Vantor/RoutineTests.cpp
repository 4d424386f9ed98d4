/*
 * Runs Vantor through stretches of play and checks that he works at his points, answers whatever
 * draws him off and returns to his routine. A typical test enters the house, which ends with him
 * at his desk, sets something off, and steps frames until his graph shows the awaited state. The
 * player is put near an object to use it and moved away afterwards, since being seen would break
 * into the routine. Watch steps the frames itself and judges his place in every one of them.
 */
#include "CodeBase/Ai/Points/NpcDecoy.h"
#include "Engine/UI/Text.h"
#include "Playthrough/Vantor/VantorTest.h"

#include <set>

namespace CodeBase::Testing {
namespace {

using Interactive::DoorComponent;

// The parameter is a difficulty for EnterHouse. The TEST_F cases share this fixture for the sake
// of Watch and have no parameter, so they must not call GetParam.
class VantorAlone : public VantorTest, public ::testing::WithParamInterface<int> {
protected:
    /// Follows him for that long and gives the points that he worked at. It is an error if he stands about,
    /// walks through a closed door, or starts work without having walked there.
    std::set<std::string> Watch(float minutes) {
        const RefList<DoorComponent> doors = FindComponents<DoorComponent>();
        // Coarse frames keep the long runs affordable: 30 minutes come to 27,000 steps. The jump
        // limit below depends on this length.
        frameTime = 1.0f / 15;
        std::set<std::string> visited;
        Vec3 lastPlace = HisPosition();
        double lastMove = Time::Now();
        for (const double end = Time::Now() + minutes * 60; Time::Now() < end; Step()) {
            const Vec3 place = HisPosition();
            // Throws rather than recording a failure, so that a long run ends at the first fault
            // and names the place.
            const auto require = [&](bool holds, const char* fault) {
                if (!holds)
                    throw Error("Vantor {} at ({:.1f}, {:.1f}, {:.1f})", fault, place.x, place.y, place.z);
            };
            const std::string work = HisWork();
            if (!work.empty())
                visited.insert(work);
            // lastPlace can lag behind him by up to 0.5, so one frame may add at least 1.2 before
            // this fails.
            require(glm::distance(place, lastPlace) < 1.7f, "jumped");
            // Work counts as movement, so standing at a point is no fault. Shuffling within 0.5 of
            // lastPlace does not count, and lets the three seconds run out.
            if (!work.empty() || glm::distance(place, lastPlace) > 0.5f) {
                lastPlace = place;
                lastMove = Time::Now();
            }
            require(Time::Now() - lastMove < 3, "is stuck");
            // Tests a point above his feet, so that it lies within the height of a door leaf and
            // not at its lower edge.
            for (const auto& door : doors)
                require(door->IsOpened() || !door->DoorBounds().Contains(place + Axis::Up), "is in a closed door");
        }
        return visited;
    }
};

// The match is exact: a point he misses fails, and so does one that is not listed. Repeated visits
// merge in the set.
TEST_P(VantorAlone, VisitsEveryWorkPointInHalfAnHourAndIsNeverStuck) {
    EnterHouse(GetParam());
    PutPlayerAway();
    EXPECT_THAT(Watch(30), ::testing::UnorderedElementsAre("DeskPoint", "StovePoint", "DiningPoint", "TelevisionPoint",
                                                           "WeightsPoint"));
}

TEST_F(VantorAlone, WorksInTheYardToo) {
    Enter("Yard", Guest);
    EXPECT_THAT(Watch(15),
                ::testing::UnorderedElementsAre("RakePoint", "BarbecuePoint", "PatioPoint", "VegetablesPoint"));
}

TEST_F(VantorAlone, WorksInTheBasementToo) {
    Enter("Basement", Guest);
    EXPECT_THAT(Watch(5), ::testing::UnorderedElementsAre("BoilerPoint", "WorkshopPoint"));
}

// The end of the range is left out, so the values are 0 to 3, Guest to Hard.
INSTANTIATE_TEST_SUITE_P(OnEachDifficulty, VantorAlone, ::testing::Range(0, 4));

TEST_F(VantorTest, TheMicrowaveDrawsHimDownstairsAndHeGoesBackToWork) {
    EnterHouse();
    PutPlayer(Find("PatrolKitchen").Position());
    bot.Use("MicrowaveSet");
    PutPlayerAway();
    // The microwave calls him about 14 seconds after it is started, which leaves this limit one
    // second to spare.
    AwaitState(State::CheckDecoy, 15);
    AwaitState(State::Patrol, 60);
    EXPECT_LT(glm::distance(HisPosition(), Find("DecoyMicrowave").Position()), 0.5f);
    // A forward z above 0.95 puts him within about 18 degrees of the z axis.
    EXPECT_GT(Vantor().Owner().Forward().z, 0.95f) << "He faces it";
    AwaitState(State::Work, 30);
}

/// An appliance that calls him only when it is done warming up, some seconds after it is started: a player who walks
/// out when told to is out of his sight before he comes down the stairs.
struct Lure {
    // The stem of two object names: "Microwave" gives "MicrowaveSet", which the player uses, and
    // "DecoyMicrowave", where he goes.
    const char* appliance;
    const char* room;
    // Compared with the whole subtitle, so a change to the shown text must be made here too.
    const char* warning;
    // Seconds from use to call; the test accepts half a second either way.
    float warmUp;
    int difficulty;
    const char* hideout;
};

void PrintTo(const Lure& lure, std::ostream* out) {
    *out << fmt::format("{} on difficulty {} to {}", lure.appliance, lure.difficulty, lure.hideout);
}

class Lures : public VantorTest, public ::testing::WithParamInterface<Lure> {};

TEST_P(Lures, OnlyItsCallBringsHimAndThatGivesThePlayerTimeToLeave) {
    const Lure lure = GetParam();
    // Gives an empty text while the toast is absent or hidden, so a message left in a hidden toast
    // cannot pass for the warning.
    const auto subtitle = [] {
        const Ref<SceneObject> message = FindObject("MessageView/Toast/Message");
        return message && message->IsActiveInHierarchy() ? message->GetComponent<Text>()->GetText() : "";
    };
    EnterHouse(lure.difficulty);
    PutPlayer(Find(lure.room).Position());
    bot.Use(fmt::format("{}Set", lure.appliance).c_str());
    const double started = Time::Now();
    bool isSeen = false;
    // Gathers sightings over all the frames of the walk and the waits, as a glimpse could be over
    // by the time of a single check at the end. It refers to a local, hence the reset below.
    bot.onFrame = [&] { isSeen = isSeen || Vantor().Detector().IsPlayerSpotted(); };
    bot.WaitUntil("the warning", [&] { return subtitle() == lure.warning; }, 2);
    bot.WalkTo(lure.hideout);
    // Ends on any change of state, so that being spotted or an early call shows up in the checks
    // that follow instead of as a timeout.
    bot.WaitUntil("the call", [] { return HisState() != State::Work; }, lure.warmUp + 2);
    EXPECT_EQ(HisState(), State::CheckDecoy);
    // The walk to the hideout lies within this time. For the microwave the call must be noticed
    // between 13.5 and 14.5 seconds, so a walk that outlasts the warm-up by more fails as well.
    EXPECT_NEAR(Time::Now() - started, lure.warmUp, 0.5) << "he stays at his desk while it warms up";
    const Vec3 decoy = Find(fmt::format("Decoy{}", lure.appliance)).Position();
    bot.WaitUntil("him at the appliance", [&] { return glm::distance(HisPosition(), decoy) < 0.5f; }, 30);
    bot.onFrame = nullptr;
    EXPECT_FALSE(isSeen);
}

// Crosses two difficulties with two hideouts for each of two appliances, eight cases in all. No
// hideout is the appliance's own room.
std::vector<Lure> EveryLure() {
    std::vector<Lure> lures;
    for (const int difficulty : {VantorTest::Normal, VantorTest::Hard}) {
        for (const char* hideout : {"PatrolLivingRoom", "PatrolBackHall"})
            lures.push_back({"Microwave", "PatrolKitchen", "When it beeps, he'll come down for it. Time to go.", 14,
                             difficulty, hideout});
        for (const char* hideout : {"PatrolBackHall", "PatrolKitchen"})
            lures.push_back({"Television", "PatrolLivingRoom",
                             "When the sound comes on, he'll come down for it. Time to hide.", 6, difficulty, hideout});
    }
    return lures;
}

// Test names must be unique and may hold only letters, digits and underscores; a case becomes, for
// instance, "MicrowaveOnHardToPatrolBackHall".
INSTANTIATE_TEST_SUITE_P(OnNormalAndHard, Lures, ::testing::ValuesIn(EveryLure()), [](const auto& info) {
    const Lure& lure = info.param;
    return fmt::format("{}On{}To{}", lure.appliance, lure.difficulty == VantorTest::Hard ? "Hard" : "Normal",
                       lure.hideout);
});

TEST_F(VantorTest, HeExaminesAndShutsADoorThatThePlayerLeftOpen) {
    EnterHouse();
    PutPlayer(Find("PatrolLandingNorth").Position());
    bot.Use("BedroomDoor/Leaf");
    PutPlayerAway();
    AwaitState(State::CheckAnomaly, 400);
    // Read from his graph while he is still checking, which proves that this door is what drew
    // him, and not some other anomaly.
    const auto door = Vantor()
                          .GraphAgent()
                          .Value<Ref<Ai::Anomaly>>(Ai::Npc::CurrentAnomaly)
                          ->Owner()
                          .GetComponentInParent<DoorComponent>();
    EXPECT_TRUE(door->IsOpened());
    AwaitState(State::Patrol, 20);
    EXPECT_FALSE(door->IsOpened());
    // Once shut, the door must not draw him a second time.
    EXPECT_FALSE(RunUntil([] { return HisState() == State::CheckAnomaly; }, 30));
}

TEST_F(VantorTest, AnOpenChestSendsHimToCheckTheMainDoor) {
    EnterHouse();
    PutPlayer(Find("PatrolBedroom").Position());
    bot.Use("BedroomChest/Lid");
    PutPlayerAway();
    Run(1);
    // The lid has had a second to swing up; without this check, a chest that stayed shut would
    // only show as a timeout later.
    EXPECT_GT(Find("BedroomChest/Lid").Forward().y, 0.9f);
    // Leaves the bedroom as his only waypoint, and does so before the state changes, so that the
    // patrol finds it when it begins.
    Vantor().GraphAgent().SetValue("PatrolWaypoints", RefList<SceneObject>{Find("PatrolBedroom")});
    Vantor().GraphAgent().SetValue(Ai::Npc::CurrentState, State::Patrol);
    AwaitState(State::CheckDecoy, 20);
    AwaitState(State::Patrol, 60);
    EXPECT_LT(glm::distance(HisPosition(), Find("DoorMain").Position()), 1.5f);
}

TEST_F(VantorTest, HisFeetCarryHim) {
    EnterHouse();
    PutPlayerAway();
    Find<Ai::NpcDecoy>("MicrowaveDecoy").DrawAttention();
    Run(1);
    float stepped = 0;
    float slid = 0;
    // Lasts for as long as his agent is enabled, that is, for the walk to the decoy. The place is
    // noted before each step and compared with the one after it.
    for (Vec3 before = HisPosition(); Vantor().Agent().IsEnabled(); before = HisPosition()) {
        Step();
        const Vec3 step = Find<Animator>("Vantor/Figure").DeltaPosition();
        stepped += glm::length(step);
        // What remains of his movement once the animation's own step is taken away is sliding. The
        // vertical part is dropped, so the stairs do not count.
        slid += glm::length(ProjectOnPlane(HisPosition() - before - step, Axis::Up));
    }
    // Also guards the division below: had he never set off, both sums would be zero.
    EXPECT_GT(stepped, 15);
    EXPECT_LT(slid / stepped, 0.1f);
}

TEST_F(VantorTest, HisGraphUsesEveryAction) {
    const std::string graph = Subsystem<ContentFiles>().Read("behaviours/Vantor.json");
    const auto actions = GetRuntime().Types().DerivedFrom(typeid(ActionNode));
    // The count is pinned, so that an empty list cannot pass the loop unnoticed; a new action type
    // means changing it.
    EXPECT_EQ(actions.size(), 26u);
    // The quotes are part of the search, so a name that is only the beginning of a longer one does
    // not match.
    for (const TypeInfo* action : actions)
        EXPECT_NE(graph.find('"' + action->Name() + '"'), std::string::npos) << action->Name();
}

TEST_F(VantorTest, HisChatCallsHimBackToHisDesk) {
    EnterHouse();
    PutPlayerAway();
    // He has to be working away from the desk first, or finding him at its seat later would prove
    // nothing.
    ASSERT_TRUE(RunUntil([] { return !HisWork().empty() && HisWork() != "DeskPoint"; }, 120));
    Find<Ai::NpcDistraction>("ChatDistraction").Distract();
    Run(55);
    EXPECT_EQ(HisState(), State::Distracted);
    EXPECT_LT(glm::distance(HisPosition(), Find("WorkDeskSeat").Position()), 0.05f);
    AwaitState(State::Work, 60);
}

// Lines come at random, but none again until most of its list has been said.
TEST_F(VantorTest, HisLinesComeAtRandomButNoneSoonAgain) {
    EnterHouse();
    const auto expectSpread = [](const auto& dealt, std::size_t size, const std::string& what) {
        const std::set<std::remove_cvref_t<decltype(dealt[0])>> seen(dealt.begin(), dealt.end());
        EXPECT_EQ(seen.size(), size) << what;
        // Each draw must differ from the next size / 2 draws: with 5 entries from the next two,
        // with 8 from the next four, and with 1 from none.
        for (std::size_t i = 0; i < dealt.size(); ++i)
            for (std::size_t j = i + 1; j < dealt.size() && j <= i + size / 2; ++j)
                ASSERT_NE(dealt[i], dealt[j]) << what << ": draws " << i << " and " << j;
        // The second run through the list must not repeat the order of the first. Very short lists
        // are let off, as they have too few orders to avoid a repeat by chance. This reads 2 *
        // size draws, so callers must supply that many.
        if (size > 3)
            EXPECT_FALSE(std::equal(dealt.begin(), dealt.begin() + size, dealt.begin() + size)) << what << " cycles";
    };

    Utility::ShuffleBag bag;
    // With nothing to choose from, the bag gives an empty optional and not an index.
    EXPECT_FALSE(bag.Next(0));
    for (const std::size_t size : {1, 2, 5, 8, 3}) { // A list of another size starts afresh.
        std::vector<std::size_t> dealt;
        dealt.reserve(6 * size);
        for (std::size_t draw = 0; draw < 6 * size; ++draw)
            dealt.push_back(*bag.Next(size));
        ASSERT_LT(std::ranges::max(dealt), size);
        expectSpread(dealt, size, fmt::format("{} places", size));
    }

    // His desk keeps its own bag, which is the one that he draws from as he streams.
    const Ai::NpcPoint& desk = Find<Ai::NpcPoint>("DeskPoint");
    std::vector<const Utility::Phrase*> said;
    said.reserve(60);
    for (int line = 0; line < 60; ++line)
        said.push_back(desk.PickWorkPhrase());
    // The length of his list is taken from what he said, so for the desk it is the spacing and the
    // order that are really tested. With 14 lines, none may return within the next seven.
    const std::size_t lines = std::set(said.begin(), said.end()).size();
    EXPECT_GE(lines, 14u);
    expectSpread(said, lines, "his desk");
}

TEST_F(VantorTest, PauseFreezesHim) {
    EnterHouse();
    Find<Ai::NpcDecoy>("TelevisionDecoy").DrawAttention();
    bot.Wait(2);
    bot.Pause();
    // Gives the pause a moment to take hold before his place is noted, because the comparison
    // below is exact.
    bot.Wait(0.2f);
    const Vec3 frozen = HisPosition();
    bot.Wait(5);
    EXPECT_EQ(HisPosition(), frozen);
    bot.Press("CloseSettings");
    bot.Wait(3);
    EXPECT_GT(glm::distance(HisPosition(), frozen), 1);
}

} // namespace
} // namespace CodeBase::Testing
