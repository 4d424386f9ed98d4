/*
 * Tests the computer upstairs, which the player can use while Vantor has been drawn away from it,
 * and what its apps set off: a delivery, a chat that holds him at his desk, and a password. Most
 * tests first call him from his desk, then begin the computer, press through its apps and leave
 * again. What was done there is then checked elsewhere, through flags, quests, his position or the
 * objects of the next level. Two further fixtures cover clicking past the chair and closing apps
 * with a pad.
 */
#include "CodeBase/Ai/Npc.h"
#include "CodeBase/Ai/Points/NpcPoint.h"
#include "CodeBase/GameplayFeatures/PC/PcSystem.h"
#include "CodeBase/Inventory/Item.h"
#include "Engine/UI/EventSystem.h"
#include "MiniGameTest.h"
#include "Support/ClipListener.h"

namespace CodeBase::Testing {
namespace {

using GameplayFeatures::PcSystem;

struct Computer : MouseOrTouchTest {
    // FindObject is asked first, so that an object which this level lacks counts as not shown and
    // is never passed on to Find.
    static bool IsShown(std::string_view path) { return FindObject(path) && Find(path).IsActiveInHierarchy(); }

    // A button is looked up after the one before it has been pressed, because an app's own
    // buttons, such as Order, are reached through the app. The result is dereferenced unchecked,
    // so the buttons must be given in an order in which each is showing when its turn comes.
    void Press(std::initializer_list<const char*> buttons) {
        for (const char* button : buttons)
            bot.Press(*Shown("PcView", button));
    }

    void GoThrough(const char* door) {
        bot.Use(door);
        // The level counts as changed once the door that was used can no longer be found. This
        // needs a destination without a door of the same name, as with YardDoor and HouseDoor.
        bot.WaitUntil("the next level", [&] { return !FindObject(door); });
        WaitForLoading();
        WaitForControl();
    }

    // He is called away before each order, since the computer does not open while it is locked.
    void OrderCola() {
        CallHimFromHisDesk();
        Begin("StreamingComputer");
        Press({"DeliveryApp", "Order"});
        Leave();
    }

    /// Picks the cutters up if they lie in this level.
    bool TakeCutters() {
        for (const Ref<Inventory::Item>& item : FindComponents<Inventory::Item>())
            if (item->ConfigID() == "Cutters") {
                bot.Use(item->Owner());
                return true;
            }
        return false;
    }
};
INSTANTIATE_TEST_SUITE_P(ByMouseAndByTouch, Computer, ::testing::Bool());

TEST_P(Computer, ItIsLockedUnlessADecoyCallsHimAwayFromIt) {
    Play("4.House");
    // He is first seen to sit down, so that the next wait catches him rising and does not pass at
    // once because he has not arrived yet.
    bot.WaitUntil("him at his desk", [] { return Find("Typing").IsActiveSelf(); }, 120);
    bot.WaitUntil("him to leave it in his own time", [] { return !Find("Typing").IsActiveSelf(); }, 90);
    bot.Use("StreamingComputer");
    bot.Wait(0.5f);
    EXPECT_FALSE(IsIn<GameplayFeatures::FeatureState>());
    EXPECT_FALSE(Find("CodeNote").IsActiveSelf());

    CallHimFromHisDesk();
    EXPECT_TRUE(Find("CodeNote").IsActiveSelf());
    Begin("StreamingComputer");
    Leave();
    bot.WaitUntil("him back at his desk", [] { return Find("Typing").IsActiveSelf(); }, 120);
    EXPECT_FALSE(Flag("ComputerUnlocked")) << "he locks it again as he sits down";
    EXPECT_FALSE(Find("CodeNote").IsActiveSelf());
}

// The player downstairs cannot see him rise from his desk a moment before the beep that they set going.
TEST_P(Computer, HeLeavesItOpenWhenHeRisesWhileALureIsOnItsWay) {
    Play("4.House");
    bot.WaitUntil("him at his desk", [] { return Find("Typing").IsActiveSelf(); }, 120);
    bot.Use("MicrowaveSet");
    ASSERT_TRUE(Flag("MicrowaveRunning"));
    EXPECT_TRUE(Find("MicrowaveSet/HumProgress").IsActiveSelf()) << "a bar shows the time to the beep";
    ASSERT_FALSE(Flag("ComputerUnlocked"));
    // Ending his clip by hand makes him rise while the microwave still runs. The flag was unset a
    // line earlier, so it is this rising that unlocks the computer.
    Find<Ai::Npc>("Vantor").ClipEnded(); // His time at the desk is up.
    bot.WaitUntil("him to rise", [] { return !Find("Typing").IsActiveSelf(); }, 2);
    EXPECT_TRUE(Flag("ComputerUnlocked"));
    EXPECT_TRUE(Find("CodeNote").IsActiveSelf());
}

TEST_P(Computer, ItShowsTheCodeThatTheNoteShowsAlsoAfterALevelChange) {
    Play("4.House");
    CallHimFromHisDesk();
    const std::string code = ReadCode("CodeNote");
    ASSERT_EQ(code.size(), 4);
    // The code is read once, before the loop, and both visits are compared with it. The second
    // visit comes after a trip to the yard and back, so it shows that the code outlasts a level
    // change.
    for (int visit = 0; visit < 2; ++visit) {
        CallHimFromHisDesk();
        Begin("StreamingComputer");
        // The delivery app is opened without ordering, and the delivery flag must still be unset
        // further down.
        Press({"DeliveryApp"});
        Leave();
        EXPECT_FALSE(Shown("PcView", "Monitor"));

        Begin("StreamingComputer");
        Press({"PasswordApp"});
        EXPECT_EQ(DigitsIn("PcView", "Password"), code);
        Leave();
        EXPECT_FALSE(Flag(PcSystem::DeliveryKey));
        GoThrough("YardDoor");
        GoThrough("HouseDoor");
    }
}

TEST_P(Computer, TheChatKeepsVantorAtHisDesk) {
    Play("4.House");
    CallHimFromHisDesk();
    Begin("StreamingComputer");
    Press({"ChatApp", "Provoke"});
    Leave();
    bot.WalkTo("PatrolLandingNorth");
    bot.Wait(65); // Long enough for him to finish at the television and walk back up.
    EXPECT_TRUE(IsShown("ChatTyping"));
    EXPECT_LT(glm::distance(Find("Vantor").Position(), Find("WorkDeskSeat").Position()), 0.1f);
    // Sitting at the desk could be chance, so his current distraction is checked too: it must be
    // set for the chat to be what holds him.
    EXPECT_TRUE(Find<Ai::Npc>("Vantor").GraphAgent().Value<Ref<Ai::NpcDistraction>>(Ai::Npc::CurrentDistract));
}

TEST_P(Computer, AMissedCourierCanBeOrderedAgainAndGivesALift) {
    Play("4.House");
    // The cutters may lie in the house or in the yard. They are looked for here first, and the
    // yard is searched later if this found none.
    const bool hasCutters = TakeCutters();
    OrderCola();
    GoThrough("YardDoor");
    EXPECT_TRUE(IsShown("WaitingCourier"));
    EXPECT_TRUE(Shown("TimerFeatureView", "Progress"));
    bot.WaitUntil("the courier to leave", [] { return !IsShown("WaitingCourier"); }, 61);

    ASSERT_TRUE(hasCutters || TakeCutters());
    // The first use parts the tie, and the second tries the gate itself. As the courier has left
    // by then, no cutscene may start until the cola has been ordered again.
    bot.Use("GardenGate/Leaf");
    bot.WaitUntil("the tie to part", [] { return !IsShown("GardenGate/Tie"); });
    bot.Use("GardenGate/Leaf");
    bot.Wait(1);
    EXPECT_FALSE(IsShown("DeliveryCutscene/Set"));

    GoThrough("HouseDoor");
    OrderCola();
    GoThrough("YardDoor");
    bot.Use("GardenGate/Leaf");
    bot.WaitUntil("the ending", [] { return static_cast<bool>(Shown("EndingView", "Window")); }, 40);
    EXPECT_THAT(Subsystem<Preferences>().GetString("ProgressSavedData"),
                ::testing::HasSubstr(R"("completedEndings":[2])"));
    for (const char* quest : {"FindCutters", "OrderCola", "GoToCourier", "CutTie", "MeetCourier"})
        EXPECT_TRUE(Service<Quests::QuestSystem>().IsQuestCompleted(quest)) << quest;
}

using ComputerParts = MiniGameTest;

TEST_F(ComputerParts, EachScreenAndTheKeyboardTakeAClickOverTheChair) {
    Play("4.House");
    CallHimFromHisDesk();
    const SceneObject& computer = Find("StreamingComputer");
    bot.WaitUntil("him to leave the chair",
                  [&] { return glm::distance(Find("Vantor").Position(), Find("WorkDeskSeat").Position()) > 2; });
    const float floor = Find("WorkDeskSeat").Position().y;
    // Behind the chair's shoulder, and beside it.
    for (const Vec3& stand : {Vec3(0.7f, 0, 1.2f), Vec3(0.9f, 0, 0.6f)}) {
        // The stand is an offset in the computer's own axes, turned into the world by its
        // rotation, so the places stay right if the desk is turned. The height is taken from the
        // seat instead, as the walk needs a point at floor level.
        const Vec3 place = computer.Position() + computer.Rotation() * stand;
        bot.WalkTo({place.x, floor, place.z});
        for (const char* part : {"Monitor", "Keyboard", "ChatMonitor", "ArcadeMonitor"}) {
            bot.LookAt(*computer.Find(part));
            bot.Step(2);
            EXPECT_TRUE(Subsystem<EventSystem>().MouseOverClickable()) << part << " from " << stand.z;
        }
    }
    // The view still rests on ArcadeMonitor, the last part checked, so this click shows that being
    // clickable there really opens the computer.
    bot.Click();
    bot.WaitUntil("feature mode", IsIn<GameplayFeatures::FeatureState>, 1);
}

using ComputerByPad = MiniGameTest;

TEST_F(ComputerByPad, EastClosesTheOpenAppAndThenLeavesWithTheSoundOfGoingBack) {
    Play("4.House");
    CallHimFromHisDesk();
    Begin("StreamingComputer");
    bot.Press(*Shown("PcView", "ChatApp"));
    // Listening starts after the app was opened, so the two sounds counted at the end belong to
    // the two presses of East: one closes the chat, the other leaves the computer.
    const ClipListener back("sounds/sfx/UiBack.ogg");
    const auto east = [&] {
        Subsystem<Devices>().Tap(PadButton::East);
        bot.Step(3);
    };
    east();
    EXPECT_FALSE(Shown("PcView", "ChatPage")->IsActiveSelf());
    EXPECT_TRUE(IsIn<GameplayFeatures::FeatureState>());
    east();
    WaitForControl();
    EXPECT_EQ(back.times, 2);
}

} // namespace
} // namespace CodeBase::Testing
