#include "CodeBase/Ai/Points/NpcDecoy.h"
#include "CodeBase/Ai/Senses/AnomalyDetectors.h"
#include "CodeBase/Interactive/DualStateInteractor.h"
#include "CodeBase/Inventory/Selectable/BerryShooter.h"
#include "CodeBase/Quests/QuestMarker.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/UI/Text.h"
#include "Playthrough/Vantor/VantorTest.h"

#include <set>

namespace CodeBase::Testing {
namespace {

// At his desk he sits at (15.7, 9.8) and faces east; the gym lies beyond the wall at z = 6.5.
constexpr float Upstairs = 3.2f;
constexpr Vec3 BehindHim{13.2f, Upstairs, 9.8f};
constexpr Vec3 OnTheLanding{8.2f, Upstairs, 11};
// Beside his screen, 45 degrees to his right, within arm's length of his eyes; and a step further, and further aside.
constexpr Vec3 AtArmsLength{16.55f, Upstairs, 8.95f};
constexpr Vec3 FurtherAside{16.65f, Upstairs, 8.15f};

class Encounter : public VantorTest {
protected:
    /// Sends him out of his room and over the landing, towards whoever stands there.
    static void CallHimOut() { Find<Ai::NpcDecoy>("TelevisionDecoy").DrawAttention(); }
    static bool IsCaught() { return Vantor().Detector().IsPlayerCaught(); }

    /// Walks to and fro behind his chair.
    void Pace() {
        for (const float side : {0.8f, -0.8f, 0.8f})
            bot.WalkStraightTo(BehindHim + Vec3(0, 0, side));
    }

    void OpenTheCloset() {
        PutPlayer(Find("LivingRoomCloset").TransformPoint({0, 0, 1.2f}));
        bot.Use("LivingRoomCloset/LeftDoor");
        bot.Wait(0.5f);
        bot.LookAt(Find("LivingRoomCloset").Position() + Axis::Up * 1.5f);
    }

    void StepIntoTheCloset() {
        bot.Move({0, 1});
        bot.WaitUntil("the closet to hide the player",
                      [] { return Find<Ai::HidingPlace>("LivingRoomCloset").IsPlayerInside(); });
        bot.Move({});
    }
};

TEST_F(Encounter, HeSeesChasesAndCatchesThePlayerAndThenStartsOver) {
    EnterHouse();
    PutPlayer(OnTheLanding);
    CallHimOut();
    AwaitState(State::SpottedPlayer);
    EXPECT_TRUE(Find("Vantor/SpottedSign").IsActiveInHierarchy()) << "the sign that goes with his sting";
    Step(1);
    const SceneObject& eye = Camera::Main()->Owner();
    const float towards = Quests::DirectionSign::ArrowAngle(Quests::DirectionSign::AroundEye(eye, HisPosition()));
    EXPECT_NEAR(DeltaAngle(ToEuler(Find("Vantor/SpottedSign/Towards/Arrow").LocalRotation()).z, towards), 0, 1);
    AwaitState(State::Pursuit, 2);
    ASSERT_TRUE(RunUntil(IsCaught, 5));
    ASSERT_TRUE(RunUntil([] { return !IsCaught(); }, 30));
    EXPECT_LT(glm::distance(Bot::Position(), Find("EntranceStart").Position()), 0.5f);
    EXPECT_LT(glm::distance(HisPosition(), Find("PatrolStreamingRoom").Position()), 0.5f);
    AwaitState(State::Work, 2);
    EXPECT_FLOAT_EQ(Vantor().Agent().Speed(), Vantor().GraphAgent().Value<float>(Ai::Npc::WalkSpeed));
    EXPECT_TRUE(KeepsWorking(10));
}

// Caught in the guest room itself, the player is put back there; he goes back to his room and leaves them be.
TEST_F(Encounter, CaughtInTheGuestRoomThePlayerIsLeftThereInPeace) {
    EnterHouse();
    const Vec3 room = Find("EntranceStart").Position();
    PutPlayer(room);
    Vantor().Agent().SetEnabled(true);
    Vantor().Agent().Warp(room + Vec3(1.2f, 0, 0));
    Vantor().FacePlayer();
    ASSERT_TRUE(RunUntil(IsCaught, 5));
    ASSERT_TRUE(RunUntil([] { return !IsCaught(); }, 30));
    EXPECT_LT(glm::distance(HisPosition(), Find("PatrolStreamingRoom").Position()), 0.5f);
    // His desk, and the next work after it.
    EXPECT_FALSE(RunUntil([] { return Vantor().Detector().IsPlayerSpotted(); }, 90));
}

class CaughtAfterHisDesk : public Encounter, public ::testing::WithParamInterface<bool> {};

// Put back in the guest room, the player may make straight for the stairs; he goes back to his chair first, whichever
// of his works he turned to last.
TEST_P(CaughtAfterHisDesk, APlayerWhoLeavesStraightAfterACaptureDoesNotMeetHim) {
    EnterHouse();
    if (GetParam()) {
        PutPlayer(OnTheLanding);
        CallHimOut();
    } else {
        ASSERT_TRUE(RunUntil([] { return HisWork() != "" && HisWork() != "DeskPoint"; }, 120));
        PutPlayer(HisPosition() + Vantor().Owner().Forward() * 1.5f);
    }
    ASSERT_TRUE(RunUntil(IsCaught, 10));
    ASSERT_TRUE(RunUntil([] { return !IsCaught() && Cursor::IsLocked(); }, 30));
    bool isNoticed = false;
    bot.onFrame = [&] { isNoticed |= IsCaught() || HisState() == State::Pursuit; };
    bot.WalkTo("StairsTop", 0.5f);
    bot.Wait(5);
    bot.onFrame = nullptr;
    EXPECT_FALSE(isNoticed);
    EXPECT_EQ(HisWork(), "DeskPoint");
}

INSTANTIATE_TEST_SUITE_P(OrAtOtherWork, CaughtAfterHisDesk, ::testing::Bool());

/// Where the player is caught, with doors left open behind them, and what they do once they are put back.
struct Catch {
    const char* place;
    bool walksOut;
};

void PrintTo(const Catch& caught, std::ostream* out) {
    *out << caught.place << (caught.walksOut ? ", then out to the stairs" : ", then waiting in the guest room");
}

class CaughtWithDoorsOpen : public Encounter, public ::testing::WithParamInterface<Catch> {
protected:
    /// Goes on as a player would until he catches them.
    void GetCaught(const std::function<void()>& play) {
        struct Caught {};
        bot.onFrame = [] {
            if (IsCaught())
                throw Caught();
        };
        try {
            play();
            bot.WaitUntil("Vantor to catch the player", [] { return false; }, 60);
        } catch (const Caught&) {
            bot.onFrame = nullptr;
        }
        bot.Halt();
    }

    static Ref<Ai::Anomaly> RememberedDoor() {
        return Vantor().Owner().GetComponentInChildren<Ai::AnomalyDetector>()->GetAnomaly();
    }
};

// He used to set off again at once after a catch: to shut a door that he had seen open before it, over the landing or
// into the guest room itself, or down to the microwave when it beeped. A player who waited in the guest room, or set
// out again at once, walked into him. Now he goes back to his desk, and the player has the whole of his stint there.
TEST_P(CaughtWithDoorsOpen, ThePlayerPutBackIsLeftInPeaceWhileHeIsAtHisDesk) {
    const Catch caught = GetParam();
    EnterHouse();
    if (std::string_view(caught.place) == "Downstairs") {
        // The way down leaves the guest room's door open, and the living room's and the kitchen's.
        bot.WalkTo("PatrolLivingRoom");
        bot.Use("TelevisionSet");
        bot.WalkTo("PatrolKitchen");
        bot.WaitUntil("him on the stairs", [] { return HisPosition().y < 2.5f; }, 40);
        GetCaught([&] {
            bot.Use("MicrowaveSet");
            bot.WalkTo(Find("DoorLivingRoom").Position() + Vec3(1, 0, -1));
        });
        ASSERT_TRUE(Find("MicrowaveSet/Sound").IsActiveSelf()) << "caught before it beeps";
    } else {
        bot.Use("BedroomDoor/Leaf");
        bot.Use("GymDoor/Leaf");
        GetCaught([&] {
            bot.WalkTo(Vec3(7.2f, Upstairs, 3));
            CallHimOut();
        });
    }
    ASSERT_TRUE(RememberedDoor()) << "he has seen a door that the player left open";
    ASSERT_TRUE(RunUntil([] { return !IsCaught() && Cursor::IsLocked(); }, 30));

    const double putBack = Time::Now();
    bool isNoticed = false;
    bool hasSat = false;
    std::set<std::string> states;
    bot.onFrame = [&] {
        isNoticed |= IsCaught() || Vantor().Detector().IsPlayerSpotted();
        hasSat |= HisWork() == "DeskPoint";
        states.emplace(EnumName(HisState()));
    };
    if (caught.walksOut) {
        bot.WalkTo("StairsTop", 0.5f);
        bot.WalkTo("StairsBottom", 0.5f);
        bot.WaitUntil("him to get up from his desk", [&] { return hasSat && HisWork() != "DeskPoint"; }, 60);
        EXPECT_GT(Time::Now() - putBack, 30) << "the player's head start";
    } else {
        bot.Wait(60);
    }
    bot.onFrame = nullptr;
    EXPECT_FALSE(isNoticed);
    EXPECT_TRUE(hasSat);
    EXPECT_THAT(states, ::testing::IsSubsetOf({"Main", "Work"})) << "he went to nothing else";
    EXPECT_FALSE(RememberedDoor());
}

INSTANTIATE_TEST_SUITE_P(Downstairs, CaughtWithDoorsOpen,
                         ::testing::Values(Catch{"Downstairs", false}, Catch{"Downstairs", true}));
INSTANTIATE_TEST_SUITE_P(OnTheLanding, CaughtWithDoorsOpen,
                         ::testing::Values(Catch{"OnTheLanding", false}, Catch{"OnTheLanding", true}));

TEST_F(Encounter, TouchedFromBehindHeTurnsRoundAndGrabs) {
    EnterHouse();
    PutPlayer(HisPosition() + Vec3(-0.1f, 0, -0.55f));
    ASSERT_TRUE(RunUntil(IsCaught, 1));
    EXPECT_LT(Vantor().Owner().Forward().z, -0.9f);
    ASSERT_TRUE(RunUntil([] { return !IsCaught(); }, 30));
    EXPECT_LT(glm::distance(HisPosition(), Find("PatrolStreamingRoom").Position()), 0.5f);
    EXPECT_FALSE(Find("Typing").IsActiveSelf()) << "His work has ended";
}

// Grabbed at a doorway, the player sees him, not the door jamb, nor a door that swings in while he grabs.
TEST_F(Encounter, AGrabAtADoorwayIsFilmedFromThisSideOfTheJambAndTheDoor) {
    EnterHouse();
    const Vec3 designed = Vantor().GrabCamera().LocalPosition();
    const auto face = [&] { return Vantor().GrabCamera().Parent()->TransformPoint({0, designed.y, 0}); };
    const auto isWallBetween = [&] {
        const Vec3 way = Vantor().GrabCamera().Position() - face();
        return Physics::Raycast({face(), Normalized(way)}, glm::length(way), LayerMask::Named({"Default", "Floor"}),
                                Triggers::Ignore)
            .has_value();
    };
    const auto blockAt = [&](const char* name, float distance) {
        const Vec3 at = face() + Normalized(Vantor().GrabCamera().Position() - face()) * distance;
        CreateSceneObject(name).AddComponent<BoxCollider>().SetBox(at, {0.8f, 0.8f, 0.06f});
    };
    PutPlayer(HisPosition() + Vec3(-0.1f, 0, -0.55f));
    ASSERT_TRUE(RunUntil(IsCaught, 1));
    // His line is loading, and the camera is still off: a jamb comes between his face and it.
    ASSERT_FALSE(Vantor().GrabCamera().IsActiveSelf());
    blockAt("Jamb", 0.8f);
    ASSERT_TRUE(isWallBetween());

    ASSERT_TRUE(RunUntil([] { return Vantor().GrabCamera().IsActiveSelf(); }, 2));
    EXPECT_FALSE(isWallBetween());
    EXPECT_GT(glm::distance(Vantor().GrabCamera().Position(), face()), 0.3f);

    blockAt("Door", 0.45f);
    ASSERT_TRUE(isWallBetween());
    ASSERT_TRUE(RunUntil([&] { return !isWallBetween(); }, 0.1f)) << "the door came into view and stayed";
    EXPECT_TRUE(Vantor().GrabCamera().IsActiveSelf());

    ASSERT_TRUE(RunUntil([] { return !Vantor().GrabCamera().IsActiveSelf(); }, 10));
    EXPECT_LT(glm::distance(Vantor().GrabCamera().LocalPosition(), designed), 1e-4f) << "the next grab starts afresh";
}

// A wall just beside the camera's line, which does not cross it, would still fill half of the picture.
TEST_F(Encounter, AGrabBesideAWallIsFilmedFromInFrontOfIt) {
    EnterHouse();
    const Vec3 designed = Vantor().GrabCamera().LocalPosition();
    const auto face = [&] { return Vantor().GrabCamera().Parent()->TransformPoint({0, designed.y, 0}); };
    PutPlayer(HisPosition() + Vec3(-0.1f, 0, -0.55f));
    ASSERT_TRUE(RunUntil(IsCaught, 1));
    ASSERT_FALSE(Vantor().GrabCamera().IsActiveSelf());
    const Vec3 way = Vantor().GrabCamera().Position() - face();
    const Vec3 side = Normalized(glm::cross(Axis::Up, way));
    const float full = glm::length(way);
    // Its edge stands 0.15 m beside the line, 0.2 m short of the camera.
    CreateSceneObject("Wall").AddComponent<BoxCollider>().SetBox(face() + Normalized(way) * (full - 0.2f) + side * 0.4f,
                                                                 Vec3(0.5f, 1, 0.5f));
    ASSERT_FALSE(Physics::Raycast({face(), Normalized(way)}, full, LayerMask::Named({"Default"}), Triggers::Ignore));

    ASSERT_TRUE(RunUntil([] { return Vantor().GrabCamera().IsActiveSelf(); }, 2));
    const float distance = glm::distance(Vantor().GrabCamera().Position(), face());
    EXPECT_LT(distance, full - 0.3f) << "it comes in front of the wall's edge";
    EXPECT_GT(distance, 0.3f);
}

// An open door's leaf is a trigger, so that it bars nobody's way, and the grab still films him from this side of it;
// any other trigger, such as a room's sound zone, the lens sees through.
TEST_F(Encounter, AGrabIsFilmedFromThisSideOfAnOpenDoorButNotOfAZone) {
    EnterHouse();
    const Vec3 designed = Vantor().GrabCamera().LocalPosition();
    const auto face = [&] { return Vantor().GrabCamera().Parent()->TransformPoint({0, designed.y, 0}); };
    const auto distance = [&] { return glm::distance(Vantor().GrabCamera().Position(), face()); };
    PutPlayer(HisPosition() + Vec3(-0.1f, 0, -0.55f));
    ASSERT_TRUE(RunUntil(IsCaught, 1));
    ASSERT_FALSE(Vantor().GrabCamera().IsActiveSelf());
    const Vec3 way = Normalized(Vantor().GrabCamera().Position() - face());
    const float full = distance();
    const auto slab = [&](const char* name, float at) -> SceneObject& {
        SceneObject& object = CreateSceneObject(name);
        object.AddComponent<BoxCollider>().SetBox(face() + way * at, {0.8f, 0.8f, 0.06f});
        return object;
    };
    slab("Zone", 0.3f).GetComponent<BoxCollider>()->SetTrigger(true);
    auto& door = slab("Door", 0.9f).AddComponent<Interactive::DualStateInteractor>();
    door.FillColliders();
    door.Open(false);
    ASSERT_TRUE(door.Owner().GetComponent<BoxCollider>()->IsTrigger());

    ASSERT_TRUE(RunUntil([] { return Vantor().GrabCamera().IsActiveSelf(); }, 2));
    EXPECT_LT(0.9f, full);
    EXPECT_LT(distance(), 0.9f) << "in front of the open door";
    EXPECT_GT(distance(), 0.45f) << "not drawn in to the zone";
}

/// The subtitle that is showing, headed by its speaker: "Vantor: There you are!"; empty when none is.
std::string Subtitle() {
    const Ref<SceneObject> message = FindObject("MessageView/Toast/Message");
    if (!message || !message->IsActiveInHierarchy())
        return "";
    const Ref<SceneObject> speaker = FindObject("MessageView/Toast/Speaker");
    return (speaker && speaker->IsActiveSelf() ? speaker->GetComponent<Text>()->GetText() + ": " : "") +
           message->GetComponent<Text>()->GetText();
}

// Without sound, his shout and the sign are what tell the player that he has seen them and is coming.
TEST_F(Encounter, HisShoutAndTheSignStayUpForAsLongAsHeChases) {
    EnterHouse(Easy);
    PutPlayer(OnTheLanding);
    CallHimOut();
    AwaitState(State::Pursuit, 15);
    Step(10); // His voice loads.
    const std::string shout = Subtitle();
    EXPECT_THAT(shout, ::testing::StartsWith("Vantor: "));
    const double start = Time::Now();
    std::vector<std::string> shown;
    int signlessFrames = 0;
    bot.onFrame = [&] {
        if (HisState() != State::Pursuit || IsCaught())
            return;
        if (shown.empty() || shown.back() != Subtitle())
            shown.push_back(Subtitle());
        signlessFrames += Find("Vantor/SpottedSign").IsActiveInHierarchy() ? 0 : 1;
    };
    bot.WalkTo(Find("PatrolKitchen").Position());
    ASSERT_TRUE(RunUntil(IsCaught, 30));
    bot.onFrame = nullptr;
    EXPECT_GT(Time::Now() - start, 4) << "the chase outlasts his line";
    EXPECT_THAT(shown, ::testing::ElementsAre(shout));
    EXPECT_EQ(signlessFrames, 0) << "the sign went while he still ran after them";
    Step(1);
    EXPECT_FALSE(Find("Vantor/SpottedSign").IsActiveInHierarchy()) << "the grab puts it away";
}

// Out through the back door on the hardest difficulty, the player has a moment to look round before he sees them.
TEST_F(Encounter, ThePlayerWhoStepsIntoTheYardIsNotSeenAtOnce) {
    Enter("Yard", Hard);
    bot.Wait(1);
    EXPECT_LT(glm::distance(Bot::Position(), Find("EntranceFromHouse").Position()), 0.5f);
    EXPECT_FALSE(RunUntil([] { return Vantor().Detector().IsPlayerSpotted(); }, 8));
}

TEST_F(Encounter, AsAGuestThePlayerIsIgnored) {
    EnterHouse(Guest);
    PutPlayer(BehindHim);
    Pace();
    PutPlayer(OnTheLanding);
    CallHimOut();
    EXPECT_FALSE(RunUntil([] { return IsCaught() || HisState() == State::Pursuit; }, 15));
}

TEST_F(Encounter, AWallHidesThePlayerWhomAnOpenDoorShows) {
    EnterHouse();
    PutPlayer({7, Upstairs, 11});
    // Held still inside his room, facing the door to the landing.
    const auto lookFrom = [&](float z) {
        Vantor().DisableAgent();
        Vantor().Owner().SetPositionAndRotation({13, Upstairs, z}, FromEuler({0, -90, 0}));
        Run(1);
        return Vantor().Detector().IsPlayerSpotted();
    };
    EXPECT_FALSE(lookFrom(11));
    Find("StreamingRoomDoor/Leaf").GetComponentInParent<Interactive::DoorComponent>()->Open(false);
    EXPECT_FALSE(lookFrom(12.5f));
    EXPECT_TRUE(lookFrom(11));
}

class AtArmsLengthOn : public Encounter, public ::testing::WithParamInterface<int> {};

TEST_P(AtArmsLengthOn, HeSeesThePlayerBesideHisScreen) {
    EnterHouse(GetParam());
    PutPlayer(AtArmsLength, -90);
    EXPECT_TRUE(RunUntil([] { return Vantor().Detector().IsPlayerSpotted(); }, 1));
}

INSTANTIATE_TEST_SUITE_P(EveryDifficultyThatReacts, AtArmsLengthOn, ::testing::Values(1, 2, 3));

class FiveMetresAheadOn : public Encounter, public ::testing::WithParamInterface<std::pair<int, bool>> {};

TEST_P(FiveMetresAheadOn, HeSeesThePlayerOnlyIfHeIsNotShortSighted) {
    const auto [difficulty, isSeen] = GetParam();
    EnterHouse(difficulty);
    // Held still at the south end of the landing, looking along it.
    Vantor().DisableAgent();
    Vantor().Owner().SetPositionAndRotation({7.5f, Upstairs, 2}, FromEuler({0, 0, 0}));
    PutPlayer({7.5f, Upstairs, 7});
    EXPECT_EQ(RunUntil([] { return Vantor().Detector().IsPlayerSpotted(); }, 1), isSeen);
}

INSTANTIATE_TEST_SUITE_P(Difficulties, FiveMetresAheadOn,
                         ::testing::Values(std::pair{VantorTest::Easy, false}, std::pair{VantorTest::Normal, true}));

TEST_F(Encounter, OnEasyHeMissesThePlayerAStepFurtherAside) {
    EnterHouse(Easy);
    PutPlayer(FurtherAside, -90);
    EXPECT_TRUE(KeepsWorking(12));
    EXPECT_FALSE(Vantor().Detector().IsPlayerSpotted());
}

TEST_F(Encounter, CrouchedStepsGoUnheardWhereUprightOnesAreHeard) {
    EnterHouse();
    PutPlayer(BehindHim);
    bot.Crouch();
    Pace();
    EXPECT_TRUE(KeepsWorking(1));
    bot.Crouch();
    bot.LookAt(BehindHim + Vec3(0, 1.5f, -2));
    bot.Move({0, 1});
    bot.WaitUntil("him to hear a step", [] { return HisState() != State::Work; }, 1);
    // Without sound, a sign tells the player so. He stops to listen before he runs after them.
    EXPECT_EQ(HisState(), State::SpottedPlayer);
    EXPECT_TRUE(Find("Vantor/HeardSign").IsActiveInHierarchy());
    EXPECT_FALSE(Find("Vantor/SpottedSign").IsActiveInHierarchy());
    bot.Halt();
    const SceneObject& eye = Camera::Main()->Owner();
    const float towards = Quests::DirectionSign::ArrowAngle(Quests::DirectionSign::AroundEye(eye, HisPosition()));
    EXPECT_NEAR(DeltaAngle(ToEuler(Find("Vantor/HeardSign/Towards/Arrow").LocalRotation()).z, towards), 0, 1);
    AwaitState(State::Pursuit, 2);
}

/// Steps taken to and fro behind his chair, at that distance from it.
struct StepsBehind {
    int difficulty;
    float distance;
    bool isCrouched;
    bool isHeard;
};

class StepsBehindHimOn : public Encounter, public ::testing::WithParamInterface<StepsBehind> {};

TEST_P(StepsBehindHimOn, AreHeardOnlySoNearAsTheDifficultyLetsHim) {
    const StepsBehind steps = GetParam();
    EnterHouse(steps.difficulty);
    PutPlayer(HisPosition() - Vantor().Owner().Forward() * steps.distance, 90);
    if (steps.isCrouched)
        bot.Crouch();
    for (const float side : {1.0f, -1.0f, 1.0f, -1.0f}) {
        bot.Move({side, 0});
        bot.Wait(0.25f);
    }
    bot.Halt();
    EXPECT_EQ(!KeepsWorking(0.5f), steps.isHeard);
}

INSTANTIATE_TEST_SUITE_P(Difficulties, StepsBehindHimOn,
                         ::testing::Values(StepsBehind{VantorTest::Easy, 2, false, false},
                                           StepsBehind{VantorTest::Normal, 2, false, true},
                                           StepsBehind{VantorTest::Easy, 0.9f, false, true},
                                           StepsBehind{VantorTest::Easy, 0.9f, true, false},
                                           StepsBehind{VantorTest::Hard, 0.9f, true, true}));

TEST_F(Encounter, HeGivesUpOnAPlayerWhoGetsAway) {
    EnterHouse();
    PutPlayer(OnTheLanding);
    CallHimOut();
    AwaitState(State::Pursuit);
    const auto sign = [] { return Find<Text>("Vantor/SpottedSign/Plate/Label").GetText(); };
    EXPECT_EQ(sign(), "He sees you!");
    PutPlayer(Find("PatrolKitchen").Position());
    AwaitState(State::PursuitLost, 4);
    Step(2);
    EXPECT_TRUE(Find("Vantor/SpottedSign").IsActiveInHierarchy()) << "he makes for where he saw them last";
    EXPECT_EQ(sign(), "He's looking for you!");
    PutPlayerAway();
    ASSERT_TRUE(RunUntil([] { return glm::distance(HisPosition(), Find("PatrolKitchen").Position()) < 0.5f; }, 30));
    AwaitState(State::Patrol, 40);
    EXPECT_FALSE(Find("Vantor/SpottedSign").IsActiveInHierarchy()) << "the chase is over";
    AwaitState(State::Work, 30);
    Find("Vantor/SpottedSign").SetActive(true); // as his next sighting puts it up
    EXPECT_EQ(sign(), "He sees you!") << "the next chase has the sign's own words";
}

/// Whether the line that is showing is one that he keeps for the closet that he opens on the player.
bool SaysAClosetLine() {
    const Ref<SceneObject> message = FindObject("MessageView/Toast/Message");
    if (!message || !message->IsActiveInHierarchy())
        return false;
    const std::string& text = message->GetComponent<Text>()->GetText();
    return std::ranges::any_of(
        std::array{"unboxing", "closet", "rhetorical knock", "wear today", "in there", "Ready or not"},
        [&](const char* words) { return text.find(words) != std::string::npos; });
}

TEST_F(Encounter, HeWalksPastAClosetThatHeDidNotSeeThePlayerEnter) {
    EnterHouse();
    OpenTheCloset();
    StepIntoTheCloset();
    CallHimOut();
    bool hasTeased = false;
    EXPECT_FALSE(RunUntil(
        [&] {
            hasTeased |= SaysAClosetLine();
            return IsCaught() || HisState() == State::Pursuit;
        },
        80));
    EXPECT_FALSE(hasTeased);
}

TEST_F(Encounter, HeOpensTheClosetThatThePlayerFledInto) {
    EnterHouse(Easy);
    OpenTheCloset();
    Vantor().Agent().SetEnabled(true);
    Vantor().Agent().Warp({1.2f, 0, 6.9f}); // Across the room from it.
    Vantor().FacePlayer();
    AwaitState(State::SpottedPlayer, 1);
    StepIntoTheCloset();
    AwaitState(State::CheckHidingPlace, 3);
    EXPECT_FALSE(IsCaught());
    bool hasTeased = false;
    ASSERT_TRUE(RunUntil(
        [&] {
            hasTeased |= SaysAClosetLine() && !IsCaught();
            return IsCaught();
        },
        8));
    EXPECT_TRUE(hasTeased) << "he has a word for the player before he opens the doors";
    EXPECT_TRUE(Find<Interactive::DualStateInteractor>("LivingRoomCloset").IsOpened());

    ASSERT_TRUE(RunUntil([] { return !IsCaught(); }, 30));
    bot.Wait(1);
    bot.WalkStraightTo(Bot::Position() + Axis::Right); // Being caught has ended the hiding.
}

TEST_F(Encounter, ABerryStopsHimAndHeCatchesNobodyUntilHeRecovers) {
    EnterHouse();
    PutPlayer(OnTheLanding);
    CallHimOut();
    AwaitState(State::SpottedPlayer);
    ShootHim();
    AwaitState(State::Stunned, 1);
    PutPlayer(HisPosition() + Vantor().Owner().Forward() * 1.0f);
    EXPECT_FALSE(RunUntil(IsCaught, 7));
    EXPECT_TRUE(RunUntil(IsCaught, 3));
}

// Seated at his desk, his back to the door, he is the shot that a player tries first.
TEST_F(Encounter, AShotFromTheDoorwayAtHisBackAtHisDeskStunsHim) {
    EnterHouse(Easy);
    bot.Use(FindComponent<Inventory::BerryShooterUseBehaviour>()->Owner());
    const Vec3 him = HisPosition();
    const Vec3 back = -Vantor().Owner().Forward();
    PutPlayer(him + glm::normalize(Vec3(back.x, 0, back.z)) * 2.5f);
    bot.Tap(Key::Digit1);
    bot.Wait(0.5f);
    bot.LookAt(him + Axis::Up * 1.15f);
    bot.Tap(Key::F);
    AwaitState(State::Stunned, 2);
    EXPECT_TRUE(RunUntil([] { return Subtitle().starts_with("Vantor: "); }, 1)) << "he says that he was hit";
}

TEST_F(Encounter, ADoorDoesNotShutOnHim) {
    EnterHouse();
    CallHimOut();
    ASSERT_TRUE(RunUntil([] { return HisPosition().x < 11.1f; }));
    ShootHim();
    AwaitState(State::Stunned, 1);
    const auto& door = Find<Interactive::DoorComponent>("StreamingRoomDoor");
    Run(3);
    EXPECT_TRUE(RunUntil([&] { return door.IsOpened(); }, 0.5f));
    EXPECT_TRUE(RunUntil([&] { return !door.IsOpened() && HisPosition().x < 9; }, 60));
}

TEST_F(Encounter, HeComesToANoiseThatReachesHim) {
    EnterHouse(Hard);
    const Vec3 spot = Find("PatrolStreamingRoom").Position();
    auto& noises = Service<NoiseSystem::INoiseEventsSystem>();
    const auto emit = [&](const char* place, float radius) {
        noises.Emit(Find(place).Position() + Axis::Up * 0.5f, radius, 1, Find(place),
                    NoiseSystem::NoiseType::Undefined);
    };
    emit("PatrolStreamingRoom", 2); // It does not carry so far.
    emit("WorkStove", 20);          // Right under him, but a long walk away.
    EXPECT_TRUE(KeepsWorking(1));
    emit("PatrolStreamingRoom", 4);
    AwaitState(State::CheckNoise, 0.1f);
    AwaitState(State::Work, 15);
    EXPECT_LT(glm::distance(HisPosition(), spot), 0.5f);
}

} // namespace
} // namespace CodeBase::Testing
