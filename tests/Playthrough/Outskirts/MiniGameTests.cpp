/*
 * Plays the penalties, the hook game and the basement's chain of tiles, toy car and wires through
 * to their flags and endings, with keyboard and mouse and again by touch. Begin and
 * AwaitNormalPlay frame a game: one waits for the feature state, the other for its end, whether
 * the game was left or won. Solutions does the aiming and steering, while the tests check
 * progress, what is kept or lost on leaving, and what the player is told. Some flags and items are
 * set directly to skip the play that leads up to a game.
 */
#include "Engine/Input/OnScreenControls.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Rendering/Effects.h"
#include "Engine/Rendering/Renderer.h"
#include "OutskirtsTest.h"
#include "Support/ClipListener.h"

#include "CodeBase/Gameplay/Endings/EndingView.h"
#include "CodeBase/GameplayFeatures/FeatureState.h"
#include "CodeBase/GameplayFeatures/FeatureView.h"
#include "CodeBase/GameplayFeatures/Fishing/FishingControlSystem.h"
#include "CodeBase/GameplayFeatures/FloorTiles/FloorTile.h"
#include "CodeBase/Interactive/DualStateInteractor.h"
#include "CodeBase/Inventory/Selectable/BerryShooter.h"
#include "CodeBase/Inventory/Storage/InventoryStorage.h"
#include "Engine/UI/Text.h"
#include "Support/Solutions.h"

namespace CodeBase::Testing {
namespace {

class MiniGameTest : public OutskirtsTest, public testing::WithParamInterface<Bot::Controls> {
protected:
    // Test bodies enter their level after this, so the level already loads with the platform and
    // the bot agreeing on the controls.
    MiniGameTest() {
        Subsystem<Platform>().isMobile = GetParam() == Bot::Controls::Touch;
        bot = Bot(GetParam());
    }

    // The cast gives null for another state, so whatever is not the feature state counts as normal
    // play.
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

    /// Keys are named, in the hint and on the buttons, only where there is a keyboard.
    void ExpectKeysNamedOffTouch(const std::string& button = "") const {
        const bool isTouch = GetParam() == Bot::Controls::Touch;
        const auto views = FindComponents<GameplayFeatures::FeatureView>();
        // More than one feature view can exist at a time, so the one that is showing is picked.
        const auto shown = std::ranges::find_if(views, [](const auto& view) { return view->IsActiveAndEnabled(); });
        ASSERT_NE(shown, views.end());
        const std::string hint = (*shown)->Owner().Find("Hint")->GetComponent<Text>()->GetText();
        // The two sides must agree: by touch "WASD" must be missing, and with a keyboard it must
        // be there.
        EXPECT_EQ(hint.find("WASD") == std::string::npos, isTouch) << hint;
        if (!button.empty())
            EXPECT_EQ(Bot::Target((button + "/KeyCap").c_str()).object->IsActiveInHierarchy(), !isTouch) << button;
        if (!isTouch)
            for (const auto& stick : FindComponents<OnScreenStick>())
                EXPECT_FALSE(stick->Owner().IsActiveInHierarchy()) << "a stick for fingers covers the game";
    }
};

TEST_P(MiniGameTest, PenaltiesCanBeLeftLostAndThenWon) {
    Enter("Yard");
    // Stands in for fetching the ball and taking the bet, so that the ball starts the kicks at
    // once.
    for (const char* flag : {"BallPlaced", "BetTaken"})
        Service<DataStorage::IRuntimeValueRegistry>().SetValue(flag, true);
    Begin("WaitingBall");
    Solutions::KickPastTheKeeper(bot);
    EXPECT_EQ(Label("Goals"), "1/3");
    bot.Press("NextKick");
    Leave();
    bot.Wait(1);
    EXPECT_FALSE(Find("Penalties/Target").IsActiveSelf());

    Begin("WaitingBall");
    // The goal scored before leaving is gone, and the count starts again from nothing.
    EXPECT_EQ(Label("Goals"), "0/3");
    // Aims 2.6 to the side of the goal frame's position, so that the five kicks miss and the game
    // is lost.
    for (int kick = 0; kick < 5; ++kick)
        Solutions::KickAt(bot, Find("GoalFrame").Position() + Vec3(2.6f, 1, 0), [] { return true; });
    AwaitNormalPlay();
    EXPECT_TRUE(IsSet("PenaltiesLost"));
    EXPECT_FALSE(IsSet("PenaltiesWon"));

    Begin("WaitingBall");
    // The game ends with the winning goal, so the loop must stop there: a further kick would find
    // no ball to play.
    for (int kick = 0; kick < 5 && !IsSet("PenaltiesWon"); ++kick)
        Solutions::KickPastTheKeeper(bot);
    EXPECT_TRUE(IsSet("PenaltiesWon"));
}

// A class of its own keeps this long route out of the suite that also runs by touch.
class TopCornerTest : public MiniGameTest {};
INSTANTIATE_TEST_SUITE_P(Keyboard, TopCornerTest, ::testing::Values(Bot::Controls::KeyboardAndMouse));

TEST_P(TopCornerTest, TheRouteLeadsFromTheGuestRoomToItsEnding) {
    Enter("4.House");
    // Found by its component, so the test does not depend on the object's name.
    bot.Use(FindComponent<Inventory::BerryShooterUseBehaviour>()->Owner());
    GoThrough("YardDoor", "EntranceFromHouse");

    bot.WalkTo(Find("RoofBallLanding").Position() + Vec3(0, 0, 3));
    bot.Tap(Key::Digit1);
    bot.Wait(0.5f);
    bot.LookAt(Find("RoofBall").Position() + Axis::Up * 0.3f);
    bot.Tap(Key::F);
    bot.WaitUntil("the ball to be hit", [] { return IsSet("BallDown"); }, 2);
    // Being hit sets the flag while the ball is still up, so it gets time to come down before it
    // is picked up.
    bot.Wait(2.2f);
    bot.Use("LooseBall");
    bot.Use("KickSpot");

    bot.Use("WaitingBall");
    bot.Wait(1);
    // Leaves in the middle of the talk, which must not count as taking the bet.
    Leave();
    EXPECT_FALSE(Find("Bet").IsActiveSelf());
    EXPECT_FALSE(IsSet("BetTaken"));

    bot.Use("WaitingBall");
    bot.Wait(1);
    // With no bet taken, the ball opens a talk of three lines first, and the kicks start after the
    // last.
    for (int line = 0; line < 3; ++line) {
        bot.Press("DialogView/Next");
        bot.Wait(0.5f);
    }
    // The same pause that Begin makes, as the game was reached through the talk and not through
    // Begin.
    bot.Wait(1.2f);
    for (int kick = 0; kick < 5 && !IsSet("PenaltiesWon"); ++kick)
        Solutions::KickPastTheKeeper(bot);
    bot.WaitUntil("the ending", [] { return FindComponent<Gameplay::EndingView>()->IsShown(); }, 20);
    EXPECT_EQ(Label("EndingView/Description"), "Top corner");
}

TEST_P(MiniGameTest, OnlyTheKeyWinsTheHookGameWhichCanBeLeftInMidDrop) {
    Enter("Yard");
    Service<Inventory::IAddItemSystem>().AddNewItem("FishingRod");
    Begin("PondGame/Water");
    ExpectKeysNamedOffTouch("DropHook");
    // The resting height, against which the hook is compared after being left in mid-drop.
    const float top = Find("PondGame/Hook").Position().y;
    const ClipListener reel("sounds/sfx/Reel.ogg");
    // The sponge is a catch that does not win, so the game stays open for the next drop.
    Solutions::HookAt(bot, "SunkenSponge");
    bot.WaitUntil("the sponge to come up", [] { return !Find("SunkenSponge").IsActiveSelf(); });
    EXPECT_EQ(reel.times, 1);
    bot.Press("DropHook");
    // Long enough for the hook to be on its way and too short for it to be back.
    bot.Wait(0.3f);
    Leave();
    EXPECT_EQ(reel.times, 1) << "a hook left in mid-drop winds up unheard";
    EXPECT_FALSE(IsSet("ShedKeyFished"));

    Begin("PondGame/Water");
    // Compared exactly: the hook must be back at its starting height, not merely close to it.
    EXPECT_EQ(Find("PondGame/Hook").Position().y, top);
    // The key keeps moving, so a drop may miss. Six attempts are allowed, and the loop ends at the
    // catch.
    for (int attempt = 0; attempt < 6 && !IsSet("ShedKeyFished"); ++attempt) {
        Solutions::HookAt(bot, "SunkenKey");
        bot.Wait(2);
    }
    EXPECT_TRUE(IsSet("ShedKeyFished"));
    AwaitNormalPlay();
    EXPECT_THAT(Said(), testing::HasSubstr("the shed key")) << "the catch says what it is for";
}

TEST_P(MiniGameTest, AHookDroppedOnTheSwimmingKeyBringsItUpAtOnce) {
    const bool isTouch = GetParam() == Bot::Controls::Touch;
    // The key swims to and fro: each game is cast once, straight over it, at another point of its swim.
    for (const float swim : {0.0f, 3.5f, 7.0f, 14.0f}) {
        // Entering the level anew gives the next cast a fresh game, in which the rod has to be
        // handed over again.
        Enter("Yard");
        Service<Inventory::IAddItemSystem>().AddNewItem("FishingRod");
        Begin("PondGame/Water");
        const auto views = FindComponents<GameplayFeatures::FishingView>();
        const auto shown = std::ranges::find_if(views, [](const auto& view) { return view->IsActiveAndEnabled(); });
        ASSERT_NE(shown, views.end());
        EXPECT_EQ((*shown)->Owner().Find("SafeArea/Stick")->IsActiveInHierarchy(), isTouch)
            << "the stick is for fingers";
        bot.Wait(swim);
        Solutions::AimHookAt(bot, "SunkenKey");
        // With a keyboard the casts at 0 and 3.5 seconds use F and those at 7 and 14 use Space, so
        // both keys are tried.
        isTouch ? bot.Press("DropHook") : bot.Tap(swim > 5 ? Key::Space : Key::F);
        bot.Wait(2.5f);
        EXPECT_TRUE(IsSet("ShedKeyFished")) << "the hook rose empty from the key " << swim << " s into its swim";
    }
}

TEST_P(MiniGameTest, TilesCarAndWiresLeadToTheOffAirEnding) {
    Enter("Basement");
    // Vantor's own lines may follow the player's at once, so every message that shows is kept.
    std::string said;
    // Appends a message once for as long as it shows. The line break makes an empty message one
    // character long, which the size check drops, and ends_with drops repeats: A, A, B, A is kept
    // as A, B, A.
    bot.onFrame = [&] {
        if (const std::string now = Said() + '\n'; now.size() > 1 && !said.ends_with(now))
            said += now;
    };
    bot.WalkTo(Vec3(13.8f, 0, 9.75f));
    bot.LookAt("TileHint");
    const auto& order = Find<GameplayFeatures::FloorTileComponent>("TilePuzzle").Sequence();
    // Goes along the aisle until level with the tile, then straight in and straight out, so that
    // no other tile is stepped on and taken as a move in the puzzle.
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
    // The third tile comes out of turn after the first, and the mistake must undo the first one
    // too.
    standOn(order[2]);
    EXPECT_FALSE(order[0]->IsSolved());
    bot.WalkStraightTo({19.3f, 0, 9.75f});
    bot.Use("FuseRoomDoor");
    EXPECT_FALSE(Find<Interactive::DualStateInteractor>("FuseRoomDoor").IsOpened());
    // While they are walked, the board's lamps show the tiles as they are: a solved one lit, the others dark, and
    // no round of the order to be taken for progress.
    const auto& tiles = Find<GameplayFeatures::FloorTileComponent>("TilePuzzle").Tiles();
    int litFrames = 0;
    std::string darkLamp, litLamp;
    // The old hook is copied into this one under the name of the string it fills, and is called
    // first, so messages are still gathered while the lamps are watched.
    bot.onFrame = [&, said = bot.onFrame] {
        said();
        for (std::size_t i = 0; i < tiles.size(); ++i) {
            // Lamps are numbered from 1 and tiles from 0, so tile 0 belongs to Lamp1.
            const bool lampLit = Find<GameplayFeatures::FloorTile>(fmt::format("Board/Lamp{}/Plate", i + 1)).IsSolved();
            // The tile under the player is left out of both checks, which look at tiles he is not
            // standing on.
            if (tiles[i]->IsSolved() && !tiles[i]->IsPlayerInside()) {
                ++litFrames;
                if (!lampLit)
                    darkLamp = fmt::format("lamp {}", i + 1);
            } else if (!tiles[i]->IsSolved() && !tiles[i]->IsPlayerInside() && order[0]->IsSolved() && lampLit)
                litLamp = fmt::format("lamp {}", i + 1);
        }
    };
    std::ranges::for_each(order, standOn);
    ASSERT_TRUE(IsSet("TilesSolved"));
    const Color doorLamp = Find<Renderer>("FuseDoorLamp").MaterialInstance().emission;
    // Green must be more than twice red, which tells the two colours apart without fixing their
    // exact values.
    EXPECT_GT(doorLamp.g, 2 * doorLamp.r) << "the lamp over the fuse room's door turns from red to green";
    // Proves that the lamps were compared over many frames, as the two checks below would also
    // pass if no tile had been seen solved.
    EXPECT_GT(litFrames, 60);
    EXPECT_EQ(darkLamp, "") << "went dark while its tile was solved";
    EXPECT_EQ(litLamp, "") << "lit while its tile was not solved and the tiles were walked";
    EXPECT_THAT(said, testing::HasSubstr("clicked open"));

    // The box is dark inside: it says what is missing until the torch shines into it and the fuse is fitted.
    const auto refuses = [&](const char* without, const char* says) {
        said.clear();
        bot.Use("Wiring/Cover");
        bot.Wait(1);
        EXPECT_FALSE(Find("Wiring/BenchCamera").IsActiveSelf()) << "wired without " << without;
        EXPECT_THAT(said, testing::HasSubstr(says)) << "wired without " << without;
    };
    refuses("a torch", "I need a torch");
    // The dead torch and the battery are handed over one by one, so that the reason for the
    // refusal changes with each step.
    Service<Inventory::IAddItemSystem>().AddNewItem("TorchDead");
    bot.Wait(0.5f);
    refuses("a battery", "my torch is dead");
    Service<Inventory::IAddItemSystem>().AddNewItem("Battery");
    bot.Wait(0.5f);
    ASSERT_TRUE(Service<Inventory::InventoryStorage>().HasItem("Torch")) << "the battery went into the torch";
    refuses("its light", "take my torch out");
    EXPECT_TRUE(Find("Wiring/Case/Shade").IsActiveSelf()) << "the box lit up without the torch's light";
    // With the torch in hand the fuse is the one thing still missing, and the shade over the box
    // must be gone although the wiring stays closed.
    bot.TakeOut(1);
    refuses("a fuse", "The fuse is missing");
    EXPECT_FALSE(Find("Wiring/Case/Shade").IsActiveSelf()) << "the box stayed dark in the torch's light";

    Begin("Remote");
    // Leaves the car out on the course, where it must come to rest and not roll on after the
    // controls are given up.
    Solutions::DriveTo(bot, {20.6f, 4.2f});
    Leave();
    bot.Wait(1);
    EXPECT_LT(glm::length(Find<Rigidbody>("ToyCar").Velocity()), 0.05f);
    Begin("Remote");
    ExpectKeysNamedOffTouch("ToTheStart");
    // The button must bring the car back to its start without counting as a finished course.
    bot.Press("ToTheStart");
    EXPECT_LT(glm::distance(Find("ToyCar").Position(), Find("CarStart").Position()), 0.05f);
    EXPECT_FALSE(IsSet("FuseFetched"));

    // The game closes by itself when the course is done, so normal play is awaited and Leave is
    // not called.
    Solutions::DriveTheCourse(bot);
    AwaitNormalPlay();
    EXPECT_TRUE(IsSet("FuseFetched"));
    EXPECT_TRUE(Service<Inventory::InventoryStorage>().HasItem("Fuse")) << "the fuse is not shown in the bar";
    EXPECT_THAT(said, testing::HasSubstr("Now for the fuse box"));

    const auto connect = [&](const std::string& wire, const std::string& socket) {
        bot.Drag(bot.ScreenPoint(Find("Wire" + wire)), bot.ScreenPoint(Find("Socket" + socket)));
    };
    // A mini-game puts away what was in hand, so the torch is taken out again before each look into the box.
    const auto openTheBox = [&] {
        bot.TakeOut(1);
        Begin("Wiring/Cover");
    };
    openTheBox();
    EXPECT_FALSE(Service<Inventory::InventoryStorage>().HasItem("Fuse")) << "the fitted fuse is still in the bar";
    // Red goes into Blue's socket first. Drawing Blue there afterwards must not push it out, so
    // Red's far end is still at that socket below.
    connect("Red", "Blue");
    for (const char* colour : {"Yellow", "Green", "Blue"})
        connect(colour, colour);
    EXPECT_EQ(Find<LineRenderer>("WireRed").GetPosition(1), Find("SocketBlue").Position());
    bot.Wait(1);
    Leave();
    // All four wires are connected by now, but one of them wrongly, so the box must not count as
    // done.
    EXPECT_FALSE(IsSet("FuseBoxRewired"));
    openTheBox();
    // Only Red is drawn again: the box is completed by it because the other three wires kept their
    // places while the game was closed.
    connect("Red", "Red");
    // The lights go out before the ending shows, so the two are awaited in that order.
    bot.WaitUntil("the servers' lights to go out", [] { return !Find("ServerLights").IsActiveSelf(); }, 20);
    bot.WaitUntil("the ending", [] { return Find("EndingView").IsActiveInHierarchy(); }, 40);
    const Color lamp = Find<Renderer>("Wiring/Case/Lamp").MaterialInstance().emission;
    EXPECT_GT(lamp.g, 2 * lamp.r) << "the fuse box's lamp turns from red to green";
}

// Covers the tests of MiniGameTest itself, while TopCornerTest has its own list of controls above.
INSTANTIATE_TEST_SUITE_P(Controls, MiniGameTest,
                         testing::Values(Bot::Controls::KeyboardAndMouse, Bot::Controls::Touch));

} // namespace
} // namespace CodeBase::Testing
