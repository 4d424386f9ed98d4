#include "CodeBase/GameplayFeatures/FeatureState.h"
#include "CodeBase/Inventory/InventorySystem.h"
#include "CodeBase/Quests/QuestMarker.h"
#include "CodeBase/Quests/QuestSystem.h"
#include "Playthrough/Outskirts/OutskirtsTest.h"
#include "Support/ClipListener.h"

namespace CodeBase::Testing {

namespace {

using namespace Quests;
using ::testing::ElementsAre;

class Hints : public OutskirtsTest {
protected:
    static QuestSystem& Quests() { return Service<QuestSystem>(); }
    static bool Shows(const char* widget) { return Find("QuestView").Find(widget)->IsActiveInHierarchy(); }

    static Ref<QuestMarker> ShownMarker() {
        for (const auto& marker : FindComponents<QuestMarker>())
            if (marker->Owner().IsActiveInHierarchy())
                return marker;
        return {};
    }

    /// Whether the shown marker's sign lies on the screen, and under none of its panels.
    static bool SignIsClear() {
        const Rect box = ShownMarker()->ScreenBox();
        const Vec2 screen = Camera::Main()->PixelSize();
        if (box.min.x < 0 || box.min.y < 0 || box.max.x > screen.x || box.max.y > screen.y)
            return false;
        return std::ranges::none_of(HudArea::Shown(), [&](const Ref<HudArea>& area) {
            const Rect rect = area->ScreenRect();
            return !area->FadesMarkers() && box.min.x < rect.max.x && rect.min.x < box.max.x &&
                   box.min.y < rect.max.y && rect.min.y < box.max.y;
        });
    }

    /// Leaves no quest open, whatever the level began with.
    void CompleteAll() {
        Quests().OnQuestStarted.Subscribe(this, [this](const std::string& questID) { hinted.push_back(questID); });
        PlayOut();
    }

    /// Completes one hinted quest after another, and gives their order.
    std::vector<std::string> PlayOut() {
        hinted.clear();
        for (std::size_t done = 0; Quests().ShowQuestHint(), hinted.size() > done; ++done)
            Quests().CompleteQuest(std::string(hinted.back()));
        return hinted;
    }

    /// Goes down to the basement from the house, takes its way out there, and gives the first four hints that follow.
    std::vector<std::string> FirstHintsInTheBasement(const std::function<void()>& takeTheRoute) {
        Enter("4.House");
        GoThrough("BasementDoor", "EntranceFromHouse");
        takeTheRoute();
        CompleteAll();
        return {hinted.begin(), hinted.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(hinted.size(), 4))};
    }

    std::vector<std::string> hinted;
};

TEST_F(Hints, FollowTheLastActiveChainThenTheCommonOneThenTheOldest) {
    Enter("Basement");
    CompleteAll();
    for (const QuestData& quest : {QuestData{"a1", "Yard", "A"},
                                   {"b1", "Yard", "B"},
                                   {"a2", "Yard", "A"},
                                   {"b2", "Yard", "B"},
                                   {"any", "Yard", "All"},
                                   {"aside", "Yard", "C", true},
                                   {"b1", "Basement", "A"}})
        Quests().AddQuest(quest);
    EXPECT_THAT(PlayOut(), ElementsAre("b1", "b2", "any", "a1", "a2", "aside"));
    EXPECT_FALSE(Shows("HintButton"));
}

TEST_F(Hints, AnEarlyCompletionCountsOnceWhenItsQuestIsAdded) {
    Enter("Basement");
    std::vector<std::string> completed;
    Quests().OnQuestCompleted.Subscribe(this, [&](const std::string& questID) { completed.push_back(questID); });
    Quests().CompleteQuest("early");
    EXPECT_FALSE(Quests().IsQuestCompleted("early"));
    Quests().AddQuest({"early", "Yard", "A"});
    Quests().AddQuest({"early", "Yard", "A"});
    Quests().CompleteQuest("early");
    EXPECT_THAT(completed, ElementsAre("early"));
    EXPECT_THAT(logLines, ::testing::Contains(::testing::HasSubstr("quest_completed")));
}

// Quests that come together chime once, and one that is added again or was done already does not.
TEST_F(Hints, ANewQuestAndAGrantedHintChime) {
    Enter("Basement");
    CompleteAll();
    Step(2);
    const ClipListener chime("sounds/sfx/QuestAdded.ogg");
    const ClipListener hint("sounds/sfx/Hint.ogg");
    Quests().AddQuest({"a", "Yard", "A"});
    Step(2);
    EXPECT_EQ(chime.times, 1);
    Quests().AddQuest({"a", "Basement", "A"});
    Quests().CompleteQuest("early");
    Quests().AddQuest({"early", "Yard", "A"});
    Step(2);
    EXPECT_EQ(chime.times, 1);
    Quests().AddQuest({"b", "Yard", "B"});
    Quests().AddQuest({"c", "Yard", "B"});
    Step(2);
    EXPECT_EQ(chime.times, 2);

    EXPECT_EQ(hint.times, 0);
    PlayOut();
    Step(2);
    EXPECT_EQ(hint.times, 3) << "one for each of the three quests, and none when nothing is left to hint";
}

TEST_F(Hints, NameAnotherLevelAndMarkThePlaceWithinIt) {
    Enter("4.House");
    CompleteAll(); // Its last grant found no quest, which must not use hints up.
    Quests().AddQuest({"FindRowanberry", "Yard", "Berries"});
    EXPECT_TRUE(Shows("HintButton"));
    bot.Tap(Key::I);
    bot.WaitUntil("the location", [] { return Shows("LocationHint"); });
    EXPECT_EQ(Find<Text>("QuestView/Where").GetText(),
              "Hint: what you need next is in the yard. Go there, and a marker will show it.");
    EXPECT_FALSE(Shows("HintButton") || ShownMarker());
    // Asked again here, it says why no other hint comes, under the level's name and not over it.
    bot.Tap(Key::I);
    bot.Step(2);
    ASSERT_TRUE(Shows("HintStillOn") && Shows("LocationHint"));
    const Rect where = Find<RectTransform>("QuestView/LocationHint").ScreenRect();
    const Rect why = Find<RectTransform>("QuestView/HintStillOn").ScreenRect();
    EXPECT_TRUE(where.max.y <= why.min.y || why.max.y <= where.min.y) << "one plate covers the other";

    GoThrough("YardDoor", "EntranceFromHouse");
    ASSERT_TRUE(ShownMarker());
    EXPECT_FALSE(Shows("LocationHint"));
    // Asked again, it says why there is no other hint for now, and goes.
    const std::size_t shown = hinted.size();
    bot.Tap(Key::I);
    bot.Step(2);
    EXPECT_TRUE(Shows("HintStillOn"));
    EXPECT_EQ(hinted.size(), shown);
    bot.Wait(3.5f);
    EXPECT_FALSE(Shows("HintStillOn"));
    SceneObject& berries = Service<Inventory::InventorySystem>().GetItem("Rowanberry").Owner();
    bot.LookAt(berries);
    EXPECT_LT(glm::distance(ShownMarker()->Owner().Position(), berries.Position()), 0.5f);
    bot.LookAt("DoorToHouse");
    const Vec2 onScreen = Camera::Main()->WorldToViewportPoint(ShownMarker()->Owner().Position());
    EXPECT_GT(std::max(std::abs(onScreen.x - 0.5f), std::abs(onScreen.y - 0.5f)), 0.36f) << "at the edge";
    EXPECT_TRUE(SignIsClear());

    bot.Use(berries);
    bot.Step(3);
    EXPECT_TRUE(Quests().IsQuestCompleted("FindRowanberry"));
    EXPECT_FALSE(ShownMarker());
}

// The basement's plates are there from the start and do not draw the hints away from another route; solving them
// does, and the hints then lead to what the fuse box needs, wherever it lies, before the box itself.
TEST_F(Hints, OnceThePlatesAreSolvedTheyLeadThroughTheBasementsWayOut) {
    EXPECT_THAT(FirstHintsInTheBasement([this] {
                    Service<DataStorage::IRuntimeValueRegistry>().SetValue("TilesSolved", true);
                    bot.Step(2);
                }),
                ElementsAre("FindTorchDead", "FindBattery", "FetchFuse", "RewireFuseBox"));
}

// The electrician's note tells of the whole route, so reading it puts the player on it as well.
TEST_F(Hints, TheElectriciansNoteLeadsThroughTheBasementsWayOut) {
    EXPECT_THAT(FirstHintsInTheBasement([this] {
                    bot.Use("CellarNote");
                    bot.WaitUntil("the note", [] {
                        return dynamic_cast<GameplayFeatures::FeatureState*>(
                            Service<Flow::IStateMachine>().CurrentState().Get());
                    });
                }),
                ElementsAre("FindTorchDead", "FindBattery", "SolveTiles", "FetchFuse"));
}

// Drawn through everything, a marker would stand over a capture, a cutscene or the pause menu.
TEST_F(Hints, AMarkerIsPutAwayWhilePlayStops) {
    Enter("4.House");
    bot.Tap(Key::I);
    bot.WaitUntil("a marker", [] { return static_cast<bool>(ShownMarker()); });
    bot.Pause();
    bot.WaitUntil("the pause", [] { return !Quests().IsActive(); });
    EXPECT_FALSE(ShownMarker());
    bot.Pause();
    bot.WaitUntil("the marker again", [] { return static_cast<bool>(ShownMarker()); }, 3);
}

TEST_F(Hints, AMarkerSaysHowFarItsTargetIsAndOnWhichFloor) {
    Enter("4.House"); // Upstairs, in the guest room, where the first hint leads down to the microwave.
    bot.Tap(Key::I);
    const SceneObject& sign = Find("FrontDoorRoute/LureVantorMarker/Sign");
    bot.WaitUntil("its marker", [&] { return sign.IsActiveInHierarchy(); });
    const SceneObject& microwave = Find("Microwave");
    const auto expectShown = [&](bool above, bool below, bool throughTheFloor) {
        bot.Step(2);
        const float metres = std::stof(sign.Find("Distance")->GetComponentInChildren<Text>()->GetText());
        EXPECT_NEAR(metres, glm::distance(Camera::Main()->Owner().Position(), microwave.Position()), 1);
        EXPECT_EQ(sign.Find("Above")->IsActiveSelf(), above);
        EXPECT_EQ(sign.Find("Below")->IsActiveSelf(), below);
        // Seen through a floor, the sign is fainter, so that it does not seem to mark what stands in front.
        EXPECT_EQ(sign.GetComponent<CanvasGroup>()->Alpha() < 0.9f, throughTheFloor);
    };
    expectShown(false, true, true);
    // On the kitchen floor, in front of it, looking a little aside, since the crosshair fades what it passes over.
    const Vec3 front = microwave.Position() + 1.2f * microwave.Forward();
    Service<Player::IPlayerHandler>().SetPlayerPositionAndRotation(
        {front.x, 0, front.z}, LookRotation(-microwave.Forward()) * FromEuler({0, 20, 0}));
    expectShown(false, false, false);
}

// Straight behind and below, a marker used to sit at the bottom, its label under the item bar.
TEST_F(Hints, AMarkerBehindSaysTurnRoundAndKeepsOffThePanels) {
    Enter("4.House");
    bot.Tap(Key::I);
    bot.WaitUntil("a marker", [] { return static_cast<bool>(ShownMarker()); });
    const Vec3 torch = Service<Inventory::InventorySystem>().GetItem("TorchDead").Owner().Position();
    const Vec3 standing = bot.Position();
    const Vec2 screen = Camera::Main()->PixelSize();
    for (const float aside : {0.0f, 0.3f, -0.3f}) {
        const Vec3 away = standing - torch;
        Service<Player::IPlayerHandler>().SetPlayerPositionAndRotation(
            standing, LookRotation(glm::normalize(Vec3(away.x, 0, away.z)) + Vec3(aside, 0, 0)));
        bot.Step(2);
        const Rect box = ShownMarker()->ScreenBox();
        EXPECT_TRUE(box.min.x < 0.1f * screen.x || box.max.x > 0.9f * screen.x) << "at a side " << aside;
        EXPECT_NEAR(box.Center().y / screen.y, 0.5f, 0.25f) << aside;
        EXPECT_TRUE(SignIsClear()) << aside;
    }
    // Looking up, the target in front and below is marked at the bottom, above the bar.
    Service<Player::IPlayerHandler>().SetPlayerPositionAndRotation(
        standing,
        LookRotation(glm::normalize(Vec3(torch.x - standing.x, 0, torch.z - standing.z))) * FromEuler({-55, 0, 0}));
    bot.Step(2);
    EXPECT_LT(ShownMarker()->ScreenBox().Center().y, 0.4f * screen.y);
    EXPECT_TRUE(SignIsClear());
}

// The free hint at the start marks two places; turned away from both, their signs met at one edge, one on the other.
TEST_F(Hints, TwoMarkersNeverLieOnEachOther) {
    Enter("4.House");
    bot.Tap(Key::I);
    const auto shown = [] {
        std::vector<Ref<QuestMarker>> markers;
        for (const auto& marker : FindComponents<QuestMarker>())
            if (marker->Owner().IsActiveInHierarchy())
                markers.push_back(marker);
        return markers;
    };
    bot.WaitUntil("two markers", [&] { return shown().size() >= 2; });
    const Vec3 standing = bot.Position();
    for (int heading = 0; heading < 360; heading += 30) {
        Service<Player::IPlayerHandler>().SetPlayerPositionAndRotation(standing, FromEuler({0, float(heading), 0}));
        bot.Step(2);
        const auto markers = shown();
        for (std::size_t i = 0; i < markers.size(); ++i)
            for (std::size_t j = i + 1; j < markers.size(); ++j) {
                const Rect a = markers[i]->ScreenBox();
                const Rect b = markers[j]->ScreenBox();
                EXPECT_FALSE(a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y)
                    << "facing " << heading;
            }
    }
}

TEST(DirectionSign, PointsUpForAheadSidewaysForASideAndDownForBehind) {
    for (const auto& [local, angle] : {std::pair{Vec3(0, 0, 4), 0.0f},
                                       {Vec3(3, 1, 0), -90.0f},
                                       {Vec3(-3, -1, 0), 90.0f},
                                       {Vec3(2, 0, 2), -45.0f},
                                       {Vec3(0, 0, -5), 180.0f}})
        EXPECT_NEAR(DeltaAngle(DirectionSign::ArrowAngle(local), angle), 0, 0.01f) << local.x << " " << local.z;
}

TEST_F(Hints, TheArrowToHimTakesNoAccountOfTheViewsPitch) {
    // Someone on the stairs below and behind a player who looks down lies ahead of the view, but behind the player.
    SceneObject& eye = CreateSceneObject("Eye");
    eye.SetPosition({0, 1.6f, 0});
    eye.SetRotation(FromEuler({55, 90, 0}));
    const Vec3 behindBelow = eye.Position() - 1.5f * Normalized(eye.Forward() * Vec3(1, 0, 1)) - Vec3(0, 2.5f, 0);
    EXPECT_GT(glm::dot(behindBelow - eye.Position(), eye.Forward()), 0) << "ahead of the view";
    EXPECT_NEAR(DeltaAngle(DirectionSign::ArrowAngle(DirectionSign::AroundEye(eye, behindBelow)), 180), 0, 0.5f);
    const Vec3 rightAbove = eye.Position() + 2.0f * eye.Right() + Vec3(0, 1.2f, 0);
    EXPECT_NEAR(DeltaAngle(DirectionSign::ArrowAngle(DirectionSign::AroundEye(eye, rightAbove)), -90), 0, 0.5f);
}

TEST(QuestMarker, TellsTheFloorAboveAndBelowFromItsOwn) {
    // How far the target is above the eye: a high shelf, the floor beneath a crouch, then the next floors.
    for (const auto& [rise, floor] : {std::pair{1.2f, 0}, {-0.9f, 0}, {-1.7f, 0}, {1.7f, 1}, {-2.6f, -1}, {-4.5f, -1}})
        EXPECT_EQ(QuestMarker::FloorOf(rise), floor) << rise;
}

TEST(QuestMarker, SitsAtTheEdgeTowardsItsTargetOrAtTheSideToTurnTo) {
    struct Case {
        Vec3 target;
        float turn;
        Vec2 edge;
    };
    const Case cases[] = {
        {{1.2f, 0.6f, 1}, 1, {0.98f, 0.569f}}, // In front, on the line from the centre.
        {{0.5f, 3, 1}, 1, {0.5f, 0.98f}},
        {{0.3f, 0.5f, -1}, 1, {0.98f, 0.5f}}, // Behind, mirrored: to the right.
        {{0.7f, 0.5f, -1}, 1, {0.02f, 0.5f}},
        {{0.4f, 0.1f, -1}, 1, {0.98f, 0.74f}}, // Behind and high: at the side still, not at the top.
        {{0.6f, 0.9f, -1}, 1, {0.02f, 0.26f}},
        {{0.5f, 0.5f, -1}, 1, {0.98f, 0.5f}}, // Straight behind: at the side it was at.
        {{0.5f, 0.5f, -1}, -1, {0.02f, 0.5f}},
        {{0.52f, 0.3f, -1}, -1, {0.02f, 0.74f}},
    };
    for (const auto& [target, turn, edge] : cases)
        EXPECT_LT(glm::distance(QuestMarker::EdgePoint(target, 0.02f, turn), edge), 0.001f)
            << target.x << " " << target.y << " " << target.z << " turning " << turn;

    EXPECT_EQ(QuestMarker::TurnSide({0.52f, 0.5f, -1}, -1), -1) << "nearly straight behind, it stays";
    EXPECT_EQ(QuestMarker::TurnSide({0.4f, 0.5f, -1}, -1), 1);
}

// On a screen of 1280 by 720 with the item bar at the bottom, its item's name over it and a plate at the top left.
TEST(QuestMarker, KeepsClearOfThePanelsAndWithinTheScreen) {
    const Rect footprint{{-27, -66}, {27, 42}};
    const Rect areas[] = {{{380, 0}, {900, 90}}, {{440, 90}, {840, 130}}, {{0, 620}, {300, 720}}};
    const std::pair<Vec2, Vec2> cases[] = {
        {{640, 400}, {640, 400}},  // Clear already.
        {{640, 30}, {640, 196}},   // Up out of the bar, then out of the name.
        {{890, 60}, {927, 72}},    // Out of the bar's end, the shorter way.
        {{1300, -50}, {1247, 72}}, // Into the corner.
        {{100, 700}, {100, 578}},  // Down from the plate, as up would leave the screen.
    };
    for (const auto& [wanted, placed] : cases)
        EXPECT_LT(glm::distance(QuestMarker::KeepClear(wanted, footprint, {1280, 720}, areas), placed), 0.01f)
            << wanted.x << " " << wanted.y;

    // Subtitles just above the bar: up out of the bar is into them, and the way out that clears both is sideways.
    const Rect squeezed[] = {{{380, 0}, {900, 90}}, {{210, 130}, {1070, 250}}};
    EXPECT_LT(glm::distance(QuestMarker::KeepClear({573, 60}, footprint, {1280, 720}, squeezed), Vec2(353, 72)), 0.01f);
}

TEST(QuestMarker, GrowsFaintOverTheCrosshair) {
    const Rect crosshair{{630, 350}, {650, 370}};
    for (const auto& [at, opacity] : {std::pair{640.0f, 0.3f}, {620.0f, 0.65f}, {500.0f, 1.0f}})
        EXPECT_NEAR(QuestMarker::Opacity({{at - 30, 340}, {at, 380}}, crosshair, 20), opacity, 0.001f) << at;
}

} // namespace

} // namespace CodeBase::Testing
