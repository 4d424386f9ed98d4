/*
 * Plays the household chores from start to reward, once by mouse and once by touch, and reads the
 * outcome from the progress text, the pallet counters and the saved flags. A chore is begun at its
 * object, worked on through the bot, and then either left, which must discard its progress, or
 * finished, after which control has to return before its flag is checked. The last test chains the
 * chores across three levels, because the ending depends on all of them together.
 */
#include "CodeBase/Gameplay/States/PauseState.h"
#include "Playthrough/MiniGames/MiniGameTest.h"
#include "Support/Solutions.h"

namespace CodeBase::Testing {
namespace {

struct Chores : MouseOrTouchTest {
    static int Percent() { return std::stoi(DigitsIn("PlayerTaskView", "Progress")); }
    static bool IsRunning() { return Find("PlayerTaskView").IsActiveSelf(); }

    // IsRunning is asked before Percent, so the progress is not read once the chore has closed its
    // view. The cap of 200 taps, with 0.1 seconds after each, ends the loop after some 20 seconds
    // if the chore makes no progress, and the caller's expectation then fails instead of the test
    // hanging.
    void PullUpUntil(int percent) {
        for (int taps = 0; taps < 200 && IsRunning() && Percent() < percent; ++taps) {
            bot.ClickAt(Screen::Center());
            bot.Wait(0.1f);
        }
    }

    /// A carried box stands low in the view, above the item bar, so that the player sees that they carry it.
    static void ExpectCarriedInSight() {
        // The first box whose parent is Carry is checked and ends the search. Running out of names
        // means that nothing is in hand, which is a failure in itself.
        for (const char* name : {"Box1", "Box2", "Box3"}) {
            const SceneObject& box = Find(name);
            if (!box.Parent() || box.Parent()->Name() != "Carry")
                continue;
            const Vec3 point = Camera::Main()->WorldToViewportPoint(box.Position());
            // A positive z puts the box in front of the camera. Without this check, a point behind
            // the view could still have x and y that look right.
            EXPECT_GT(point.z, 0) << name;
            EXPECT_NEAR(point.x, 0.5f, 0.05f) << name;
            EXPECT_TRUE(point.y > 0.1f && point.y < 0.45f) << name << " at " << point.y;
            return;
        }
        ADD_FAILURE() << "no box is carried";
    }

    // Four presses go to one stain before the next: i from 0 to 3 gives Dirt1, and i from 4 to 7
    // gives Dirt2. Wipe(3) therefore makes 12 presses and ends at Dirt3.
    void Wipe(int stains) {
        for (int i = 0; i < stains * 4; ++i)
            bot.Press(Find(fmt::format("CleaningChore/Dirt{}", i / 4 + 1)));
    }
};
INSTANTIATE_TEST_SUITE_P(ByMouseAndByTouch, Chores, ::testing::Bool());

TEST_P(Chores, PullUpsNeedQuickTapsAndStartAgainFromNothing) {
    Play("4.House");
    Begin("PullUpChore/Start");
    // Taps 1.1 seconds apart must add up to nothing, whereas those of PullUpUntil, 0.1 seconds
    // apart, do raise the progress.
    for (int taps = 0; taps < 6; ++taps) {
        bot.ClickAt(Screen::Center());
        bot.Wait(1.1f);
    }
    EXPECT_EQ(Percent(), 0);
    PullUpUntil(40);
    EXPECT_EQ(Percent(), 40);
    Leave();
    EXPECT_FALSE(Flag("PullUpsDone"));

    Begin("PullUpChore/Start");
    EXPECT_EQ(Percent(), 0);
    PullUpUntil(100);
    WaitForControl();
    EXPECT_TRUE(Flag("PullUpsDone"));
}

TEST_P(Chores, EveryStainIsWipedAway) {
    Play("4.House");
    Begin("CleaningChore/Start");
    // Three of the six stains make half the chore, hence exactly 50. The second attempt wipes all
    // six again, since leaving brought the first three back.
    Wipe(3);
    EXPECT_EQ(Percent(), 50);
    Leave();
    EXPECT_FALSE(Flag("CleaningDone"));

    Begin("CleaningChore/Start");
    Wipe(6);
    WaitForControl();
    EXPECT_TRUE(Flag("CleaningDone"));
}

TEST_P(Chores, ARewardSkipsAChore) {
    Play("4.House");
    Begin("PullUpChore/Start");
    bot.Press("WatchAd");
    if (Application::IsMobile()) { // There the advertisement stays until it is closed.
        bot.Wait(10);
        bot.Press("CloseAd");
    }
    bot.WaitUntil("the reward", [] { return Flag("PullUpsDone"); }, 30);
    WaitForControl();
    EXPECT_FALSE(IsRunning());
}

TEST_P(Chores, TheFenceIsPaintedStrokeByStroke) {
    Play("Yard");
    Begin("PaintingChore/Start");
    Solutions::Spray(bot, 0.8f);
    EXPECT_NEAR(Percent(), 20, 4);

    // Leaving in the middle of a stroke puts the can down.
    bot.SetPointer(Screen::Center(), true);
    // The pointer is still held down when the chore is left, and is released after the can has
    // been checked. So it is leaving that puts the can away, not the end of the stroke.
    bot.Step(3);
    EXPECT_TRUE(Find("PaintingChore/Can").IsActiveSelf());
    Leave();
    EXPECT_FALSE(Find("PaintingChore/Can").IsActiveSelf());
    bot.SetPointer(Screen::Center(), false);
    EXPECT_FALSE(Flag("PaintingDone"));

    Begin("PaintingChore/Start");
    // This stroke runs at another height than the first one did. Had the earlier paint stayed, the
    // two together would come to about 40 percent, well over the limit of 22.
    Solutions::Spray(bot, 0.13f);
    EXPECT_LT(Percent(), 22) << "the first attempt's paint is gone";
    for (int row = 1; row < 6 && IsRunning(); ++row)
        Solutions::Spray(bot, 0.13f + 0.27f * static_cast<float>(row));
    WaitForControl();
    EXPECT_TRUE(Flag("PaintingDone"));
}

TEST_P(Chores, AChoreEndedByACaptureOverItGivesControlBack) {
    Play("Yard");
    Begin("PaintingChore/Start");
    // A catch as the chore begins is pushed over feature mode, which ends the chore beneath it. The pause state
    // stands in for the capture, which needs Vantor at arm's length.
    Flow::IStateMachine& machine = Service<Flow::IStateMachine>();
    machine.Enter<Gameplay::PauseState>();
    bot.Step(3);
    machine.Exit<Gameplay::PauseState>();
    WaitForControl();
    EXPECT_FALSE(IsRunning());
    EXPECT_TRUE(Find("PaintingChore/Start").IsActiveSelf()) << "the chore can be begun again";
}

TEST_P(Chores, APalletsSignIsPartOfIt) {
    // Close by, the view goes no lower than the sign over the boxes.
    Play("Basement");
    for (const char* pallet : {"FullPallet", "EmptyPallet"}) {
        bot.WalkTo(pallet, 0.9f);
        bot.LookAt(Find(fmt::format("{}/Sign", pallet)).Position());
        bot.Step(2);
        // The click at the first sign takes a box, which leaves 2/3 there, and the one at the
        // second sign sets it down, which makes 1/3.
        bot.Click();
        bot.Step(2);
    }
    EXPECT_EQ(Find<Text>("FullPallet/Counter").GetText(), "2/3");
    EXPECT_EQ(Find<Text>("EmptyPallet/Counter").GetText(), "1/3");
}

TEST_P(Chores, BoxesAreCarriedOneAtATime) {
    Play("Basement");
    for (int carried = 0; carried < 3; ++carried) {
        EXPECT_FALSE(Flag("BoxesDone"));
        bot.Use("FullPallet");
        // A further click with a box already in hand must not take another one. The counter
        // therefore falls by one a round: 2/3, 1/3, 0/3.
        bot.Click();
        EXPECT_EQ(Find<Text>("FullPallet/Counter").GetText(), fmt::format("{}/3", 2 - carried));
        ExpectCarriedInSight();
        // One round is enough for the interruptions. It is the second, in which the box in hand is
        // Box2, the name looked for below.
        if (carried == 1) {
            // This chore runs in free play, so the pause action opens the menu, and the box stays in hand.
            bot.Pause();
            bot.Wait(0.7f);
            bot.Press("CloseSettings");
            WaitForControl();
            // Seen from a mini-game's camera, it would hang in the air where the player stands.
            Service<DataStorage::IRuntimeValueRegistry>().SetValue("TilesSolved", true);
            Begin("Remote");
            EXPECT_FALSE(Find("Box2").IsActiveInHierarchy()) << "the carried box shows in the toy car's view";
            Leave();
            ExpectCarriedInSight();
            EXPECT_TRUE(Find("Box2").IsActiveInHierarchy());
        }
        bot.Use("EmptyPallet");
    }
    bot.Step(3);
    EXPECT_TRUE(Flag("BoxesDone"));
}

struct GoodNeighbour : Chores {
    void GoThrough(const char* door) {
        bot.Use(door);
        // The loading screen has to be seen first. Otherwise WaitForLoading could be asked before
        // the level change has begun, and find nothing to wait for.
        bot.WaitUntil("the loading screen", [] { return Find("LoadingScreen").IsActiveSelf(); });
        WaitForLoading();
        WaitForControl();
    }

    void MixSauce() {
        Begin("Sauce/Cover");
        for (const std::string name : {"Tomato", "Tomato", "Tomato", "Garlic", "Basil", "Basil"}) {
            bot.Drag(Bot::ScreenPoint(Find("Sauce/" + name)), Bot::ScreenPoint(Find("MixingPot")), 20);
            bot.Wait(0.8f);
        }
        WaitForControl();
    }
};
INSTANTIATE_TEST_SUITE_P(ByMouseAndByTouch, GoodNeighbour, ::testing::Bool());

TEST_P(GoodNeighbour, WhoHasDoneEveryChoreIsLetOut) {
    // Each chore says that it is done, and the last of them, wherever it is, what they lead to.
    std::set<std::string> said;
    // A message may come and go while the bot is busy elsewhere, so the text is sampled on every
    // frame. The set keeps a line once however long it stays, and 12 characters are enough to tell
    // the lines apart, as in "Five pull-up".
    bot.onFrame = [&] {
        const Ref<SceneObject> message = FindObject("MessageView/Toast/Message");
        if (message && message->IsActiveInHierarchy())
            said.insert(message->GetComponent<Text>()->GetText().substr(0, 12));
    };
    Play("4.House");
    Begin("PullUpChore/Start");
    PullUpUntil(100);
    WaitForControl();
    Begin("ChoresNote");
    Leave();
    Begin("CleaningChore/Start");
    Wipe(6);
    WaitForControl();
    MixSauce();
    GoThrough("YardDoor");
    Begin("PaintingChore/Start");
    for (int row = 0; row < 6 && IsRunning(); ++row)
        Solutions::Spray(bot, 0.13f + 0.27f * static_cast<float>(row));
    WaitForControl();
    GoThrough("HouseDoor");

    // With one chore missing, the door must leave the player in normal play. The same door is used
    // again after the boxes, and then brings the ending.
    bot.Use("MainDoor");
    bot.Wait(1);
    EXPECT_TRUE(IsIn<Gameplay::MainState>()) << "the boxes are still to do";

    GoThrough("BasementDoor");
    for (int box = 0; box < 3; ++box) {
        bot.Use("FullPallet");
        bot.Use("EmptyPallet");
    }
    GoThrough("HouseDoor");
    bot.Use("MainDoor");
    bot.WaitUntil("the ending", [] { return Find("EndingView").IsActiveSelf(); }, 60);
    // The flag stays unset, so this ending was reached through the chores and not by unlocking the
    // door.
    EXPECT_FALSE(Flag("MainDoorUnlocked"));
    EXPECT_THAT(
        said, testing::IsSupersetOf({"Five pull-up", "Not a stain ", "The sauce is", "The fence pa", "That was the"}));
    EXPECT_FALSE(said.contains("Three boxes ")) << "the last chore's line is the one that sends the player on";
}

} // namespace
} // namespace CodeBase::Testing
