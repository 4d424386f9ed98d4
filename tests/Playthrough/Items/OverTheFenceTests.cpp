/*
 * Plays one route to the Yard's fourth ending, from picking up the string to climbing the fence.
 * The fixture wraps the steps: picking up, changing level and the three mini-games for the key,
 * the code and the ladder. The test runs them in the order the puzzle demands and tries some of
 * them too early on the way. Flags, held items and quests show how far the route has come.
 */
#include "CodeBase/Gameplay/Endings/EndingSystem.h"
#include "CodeBase/Interactive/DualStateInteractor.h"
#include "CodeBase/Inventory/InventorySystem.h"
#include "CodeBase/Progress/ProgressService.h"
#include "CodeBase/Quests/QuestSystem.h"
#include "Playthrough/MiniGames/MiniGameTest.h"
#include "Support/Solutions.h"

namespace CodeBase::Testing {

namespace {

class OverTheFence : public MiniGameTest {
protected:
    static bool Holds(const char* itemID) { return Service<Inventory::InventoryStorage>().HasItem(itemID); }

    void Use(const Bot::Target& target) {
        bot.Use(target);
        bot.Wait(0.6f);
    }

    void Take(const char* itemID) { Use(Service<Inventory::InventorySystem>().GetItem(itemID).Owner()); }

    void GoThrough(const char* door, const char* placeBeyond) {
        bot.Use(door);
        // The place must exist only in the level beyond. If the current level had it too, the wait
        // would end before anything was loaded.
        bot.WaitUntil(placeBeyond, [&] { return static_cast<bool>(FindObject(placeBeyond)); });
        WaitForLoading();
        WaitForControl();
    }

    void FishForTheKey() {
        Begin("PondGame/Water");
        // A cast may miss, so up to six are made, and the flag ends the loop as soon as the key is
        // out.
        for (int attempt = 0; attempt < 6 && !Flag("ShedKeyFished"); ++attempt) {
            Solutions::HookAt(bot, "SunkenKey");
            bot.Wait(2.5f);
        }
        WaitForControl();
    }

    void DialTheCode() {
        std::string code;
        for (const char* note : {"PondNote1", "PondNote2", "PondNote3"})
            if (Find(note).IsActiveSelf())
                code = ReadCode(note);
        Begin("ShedLock/Cover");
        Solutions::Dial(bot, code);
        WaitForControl();
    }

    void BuildTheLadder() {
        Begin("LadderBench/Cover");
        // A string rather than a bare literal, so that it can be joined to the names. Rung 2 goes
        // to gap 2, and so on to 5.
        for (const std::string number : {"2", "3", "4", "5"}) {
            bot.Drag(Bot::ScreenPoint(Find("LooseRung" + number)),
                     Camera::Main()->WorldToScreenPoint(Find("Gap" + number).Position()));
            bot.Wait(0.4f);
        }
        WaitForControl();
    }
};

TEST_F(OverTheFence, IsPlayedFromTheGuestRoomToItsEnding) {
    Play("4.House");
    Take("String");
    GoThrough("YardDoor", "PenaltySpot");
    for (const char* tooEarly : {"FenceClimb", "ShedDoor", "PondGame/Water"}) {
        Use(tooEarly);
        // A mini-game would free the cursor, so a locked one shows that none has opened.
        EXPECT_TRUE(Cursor::IsLocked()) << tooEarly;
    }
    EXPECT_FALSE(Find<Interactive::DualStateInteractor>("ShedDoor").IsOpened());

    Take("Stick");
    FishForTheKey();
    EXPECT_TRUE(Holds("ShedKey") && !Holds("FishingRod"));
    Use("ShedDoor");
    EXPECT_FALSE(Flag("ShedUnlocked")) << "The key alone does not do";
    DialTheCode();
    Use("ShedDoor");
    BuildTheLadder();

    // A ladder that is dropped and left behind is not lost.
    ASSERT_TRUE(Service<Inventory::InventoryStorage>().TryDropItem("Ladder"));
    GoThrough("HouseDoor", "PatrolHall");
    GoThrough("YardDoor", "PenaltySpot");
    // Two level changes bring the dropped ladder back into the inventory, but not the key and the
    // rod, which are used up.
    EXPECT_TRUE(Holds("Ladder") && !Holds("ShedKey") && !Holds("FishingRod"));

    Use("FenceClimb");
    Use("FenceClimb");
    bot.Wait(0.6f);
    // Height shows that the climb is under way, while Vantor still being there shows that the
    // ending has not begun.
    EXPECT_GT(Bot::Position().y, 0.8f);
    EXPECT_TRUE(Find("Vantor").IsActiveSelf()) << "The ending waits for the climb";
    bot.WaitUntil(
        "the ending", [] { return Service<Progress::IProgressService>().IsLevelCompletedWithEnding("Yard", 4); }, 40);
    for (const char* quest :
         {"FindStick", "FindString", "FishShedKey", "OpenShedLock", "UnlockShed", "BuildLadder", "ClimbFence"})
        EXPECT_TRUE(Service<Quests::QuestSystem>().IsQuestCompleted(quest)) << quest;
}

} // namespace

} // namespace CodeBase::Testing
