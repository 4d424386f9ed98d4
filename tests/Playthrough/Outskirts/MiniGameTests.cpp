#include "Engine/Physics/Rigidbody.h"
#include "Engine/Rendering/Effects.h"
#include "OutskirtsTest.h"

#include "CodeBase/Gameplay/Endings/EndingView.h"
#include "CodeBase/GameplayFeatures/FeatureState.h"
#include "CodeBase/GameplayFeatures/FloorTiles/FloorTile.h"
#include "CodeBase/Interactive/DualStateInteractor.h"
#include "CodeBase/Inventory/Selectable/BerryShooter.h"
#include "CodeBase/Inventory/Storage/InventoryStorage.h"
#include "Engine/UI/Text.h"

namespace CodeBase::Testing {
namespace {

class MiniGameTest : public OutskirtsTest, public testing::WithParamInterface<Bot::Controls> {
protected:
    MiniGameTest() {
        Subsystem<Platform>().isMobile = GetParam() == Bot::Controls::Touch;
        bot = Bot(GetParam());
    }

    static bool IsInGame() {
        return dynamic_cast<GameplayFeatures::FeatureState*>(Service<Flow::IStateMachine>().CurrentState().Get());
    }

    void Begin(const char* object) {
        bot.Use(object);
        bot.WaitUntil("the mini-game", IsInGame);
        bot.Wait(1.2f);
    }

    void AwaitNormalPlay() {
        bot.WaitUntil("normal play", [] { return !IsInGame(); });
        bot.Halt();
        bot.Wait(1);
    }

    void Leave() {
        GetParam() == Bot::Controls::Touch ? bot.Press("Leave") : bot.Pause();
        AwaitNormalPlay();
    }

    static std::string Label(const char* name) { return Bot::Target(name).object->GetComponent<Text>()->GetText(); }

    /// Drags until the aiming line passes through the point, and lets go once `isClear`.
    void KickAt(Vec3 point, const std::function<bool()>& isClear) {
        Vec2 pointer(640, 200);
        bot.SetPointer(pointer, true);
        pointer.y += 100;
        for (int frame = 0; frame < 40; ++frame) {
            bot.SetPointer(pointer, true);
            const auto& line = Find<LineRenderer>("AimLine");
            const Vec3 near = line.GetPosition(5), far = line.GetPosition(6);
            pointer += Vec2(point - glm::mix(near, far, (point.z - near.z) / (far.z - near.z))) * 40.0f;
        }
        bot.WaitUntil("a clear shot", isClear);
        bot.SetPointer(pointer, false);
        const std::string kicksLeft = Label("Kicks");
        bot.WaitUntil("the kick's result", [&] { return !IsInGame() || Label("Kicks") != kicksLeft; });
        bot.Wait(1.2f);
    }

    void Score() {
        const Vec3 target = Find("Penalties/Target").Position();
        KickAt(target, [&, last = 0.0f]() mutable {
            const float gap = std::abs(Find("KeeperStand").Position().x - target.x);
            return std::exchange(last, gap) < gap && gap > 0.3f && gap < 0.4f;
        });
    }

    void HookAt(const char* item) {
        const auto offset = [&] { return Find(item).Position() - Find("Barb").Position(); };
        bot.WaitUntil("the hook to be over it", [&] {
            bot.Move(Vec2(offset().x, offset().z) * 15.0f);
            return std::hypot(offset().x, offset().z) < 0.04f;
        });
        bot.Halt();
        bot.Press("DropHook");
    }

    void DriveThrough(std::initializer_list<Vec2> points) {
        for (const Vec2& point : points) {
            bot.WaitUntil(fmt::format("the car to pass ({}, {})", point.x, point.y), [&] {
                const Vec3 ahead = Find("ToyCar").InverseTransformPoint({point.x, 0, point.y});
                bot.Move({std::atan2(ahead.x, ahead.z) * 3, 1});
                return !IsInGame() || std::hypot(ahead.x, ahead.z) < 0.5f;
            });
        }
    }
};

TEST_P(MiniGameTest, PenaltiesCanBeLeftLostAndThenWon) {
    Enter("Yard");
    for (const char* flag : {"BallPlaced", "BetTaken"})
        Service<DataStorage::IRuntimeValueRegistry>().SetValue(flag, true);
    Begin("WaitingBall");
    Score();
    EXPECT_EQ(Label("Goals"), "1/3");
    bot.Press("NextKick");
    Leave();
    bot.Wait(1);
    EXPECT_FALSE(Find("Penalties/Target").IsActiveSelf());

    Begin("WaitingBall");
    EXPECT_EQ(Label("Goals"), "0/3");
    for (int kick = 0; kick < 5; ++kick)
        KickAt(Find("GoalFrame").Position() + Vec3(2.6f, 1, 0), [] { return true; });
    AwaitNormalPlay();
    EXPECT_TRUE(IsSet("PenaltiesLost"));
    EXPECT_FALSE(IsSet("PenaltiesWon"));

    Begin("WaitingBall");
    for (int kick = 0; kick < 5 && !IsSet("PenaltiesWon"); ++kick)
        Score();
    EXPECT_TRUE(IsSet("PenaltiesWon"));
}

class TopCornerTest : public MiniGameTest {};
INSTANTIATE_TEST_SUITE_P(Keyboard, TopCornerTest, ::testing::Values(Bot::Controls::KeyboardAndMouse));

TEST_P(TopCornerTest, TheRouteLeadsFromTheGuestRoomToItsEnding) {
    Enter("4.House");
    bot.Use(FindComponent<Inventory::BerryShooterUseBehaviour>()->Owner());
    GoThrough("YardDoor", "EntranceFromHouse");

    bot.WalkTo(Find("RoofBallLanding").Position() + Vec3(0, 0, 3));
    bot.Tap(Key::Digit1);
    bot.Wait(0.5f);
    bot.LookAt(Find("RoofBall").Position() + Axis::Up * 0.3f);
    bot.Tap(Key::F);
    bot.WaitUntil("the ball to be hit", [] { return IsSet("BallDown"); }, 2);
    bot.Wait(2.2f);
    bot.Use("LooseBall");
    bot.Use("KickSpot");

    bot.Use("WaitingBall");
    bot.Wait(1);
    Leave();
    EXPECT_FALSE(Find("Bet").IsActiveSelf());
    EXPECT_FALSE(IsSet("BetTaken"));

    bot.Use("WaitingBall");
    bot.Wait(1);
    for (int line = 0; line < 3; ++line) {
        bot.Press("DialogView/Next");
        bot.Wait(0.5f);
    }
    bot.Wait(1.2f);
    for (int kick = 0; kick < 5 && !IsSet("PenaltiesWon"); ++kick)
        Score();
    bot.WaitUntil("the ending", [] { return FindComponent<Gameplay::EndingView>()->IsShown(); }, 20);
    EXPECT_EQ(Label("EndingView/Description"), "Top corner");
}

TEST_P(MiniGameTest, OnlyTheKeyWinsTheHookGameWhichCanBeLeftInMidDrop) {
    Enter("Yard");
    Service<Inventory::IAddItemSystem>().AddNewItem("FishingRod");
    Begin("PondGame/Water");
    const float top = Find("PondGame/Hook").Position().y;
    HookAt("SunkenSponge");
    bot.WaitUntil("the sponge to come up", [] { return !Find("SunkenSponge").IsActiveSelf(); });
    bot.Press("DropHook");
    bot.Wait(0.3f);
    Leave();
    EXPECT_FALSE(IsSet("ShedKeyFished"));

    Begin("PondGame/Water");
    EXPECT_EQ(Find("PondGame/Hook").Position().y, top);
    for (int attempt = 0; attempt < 6 && !IsSet("ShedKeyFished"); ++attempt) {
        HookAt("SunkenKey");
        bot.Wait(2);
    }
    EXPECT_TRUE(IsSet("ShedKeyFished"));
    AwaitNormalPlay();
}

TEST_P(MiniGameTest, TilesCarAndWiresLeadToTheOffAirEnding) {
    Enter("Basement");
    bot.WalkTo(Vec3(13.8f, 0, 9.75f));
    bot.LookAt("TileHint");
    const auto& order = Find<GameplayFeatures::FloorTileComponent>("TilePuzzle").Sequence();
    const auto standOn = [&](const Ref<GameplayFeatures::FloorTile>& tile) {
        const Vec3 place = tile->Owner().Position();
        const Vec3 aisle(place.x, 0, 9.75f);
        bot.WalkStraightTo(aisle, 0.1f);
        bot.WalkStraightTo(place);
        bot.Wait(1);
        bot.WalkStraightTo(aisle, 0.1f);
    };
    standOn(order[0]);
    // The tiles are walked in free play, so the pause action opens the menu, and the progress is kept.
    bot.Pause();
    bot.Wait(0.7f);
    bot.Press("CloseSettings");
    bot.Wait(0.7f);
    EXPECT_TRUE(order[0]->IsSolved());
    standOn(order[2]);
    EXPECT_FALSE(order[0]->IsSolved());
    bot.WalkStraightTo({19.3f, 0, 9.75f});
    bot.Use("FuseRoomDoor");
    EXPECT_FALSE(Find<Interactive::DualStateInteractor>("FuseRoomDoor").IsOpened());
    std::ranges::for_each(order, standOn);
    ASSERT_TRUE(IsSet("TilesSolved"));

    bot.Use("Wiring/Cover");
    bot.Wait(1);
    EXPECT_FALSE(Find("Wiring/BenchCamera").IsActiveSelf()) << "wired without a fuse";

    Begin("Remote");
    DriveThrough({{20.6f, 4.2f}});
    Leave();
    bot.Wait(1);
    EXPECT_LT(glm::length(Find<Rigidbody>("ToyCar").Velocity()), 0.05f);
    Begin("Remote");
    bot.Press("ToTheStart");
    EXPECT_LT(glm::distance(Find("ToyCar").Position(), Find("CarStart").Position()), 0.05f);
    EXPECT_FALSE(IsSet("FuseFetched"));

    DriveThrough({{20.6f, 4.2f},
                  {19, 5},
                  {17.3f, 4.2f},
                  {15.3f, 4.2f},
                  {14.5f, 3},
                  {15.6f, 1.95f},
                  {17.5f, 1.95f},
                  {21.4f, 1.95f},
                  {23, 1.9f},
                  {23.8f, 0.6f},
                  {22.8f, -0.7f},
                  {20, -0.7f},
                  {18, -1.1f},
                  {16.4f, -0.4f},
                  {14.5f, -0.7f}});
    AwaitNormalPlay();
    EXPECT_TRUE(IsSet("FuseFetched"));

    const auto connect = [&](const std::string& wire, const std::string& socket) {
        bot.Drag(bot.ScreenPoint(Find("Wire" + wire)), bot.ScreenPoint(Find("Socket" + socket)));
    };
    Begin("Wiring/Cover");
    connect("Red", "Blue");
    for (const char* colour : {"Yellow", "Green", "Blue"})
        connect(colour, colour);
    EXPECT_EQ(Find<LineRenderer>("WireRed").GetPosition(1), Find("SocketBlue").Position());
    bot.Wait(1);
    Leave();
    EXPECT_FALSE(IsSet("FuseBoxRewired"));
    Begin("Wiring/Cover");
    connect("Red", "Red");
    bot.WaitUntil("the ending", [] { return Find("EndingView").IsActiveInHierarchy(); }, 40);
}

INSTANTIATE_TEST_SUITE_P(Controls, MiniGameTest,
                         testing::Values(Bot::Controls::KeyboardAndMouse, Bot::Controls::Touch));

} // namespace
} // namespace CodeBase::Testing
