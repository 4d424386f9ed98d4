/*
 * Plays the opening tutorial in the booted house level through a bot and checks when hint cards
 * appear, what closes them and that a second start skips them. Play has to come first, because it
 * sets the tutorial flag and the platform before the level boots. Close then waits for a card,
 * dismisses it in the way the current controls allow and confirms that it has gone. The cases
 * depend on the order of the cards: movement, reward, then stealth at the guest room's doorway.
 */
#include "CodeBase/Gameplay/Tutorial/TutorialState.h"
#include "CodeBase/Quests/QuestMarker.h"
#include "Engine/UI/Text.h"
#include "Support/Bot.h"
#include "Support/GameTest.h"

namespace CodeBase::Testing {
namespace {

class TutorialTest : public GameTest, public testing::WithParamInterface<Bot::Controls> {
protected:
    void Play() {
        playTutorial = true;
        Subsystem<Platform>().isMobile = GetParam() == Bot::Controls::Touch;
        Boot("4.House");
    }

    static bool IsShown(const char* hint) { return Find(hint).IsActiveInHierarchy(); }
    template <class State>
    static bool IsIn() {
        return static_cast<bool>(Service<Flow::IStateMachine>().CurrentState().As<State>());
    }

    void Close(const char* hint) {
        bot.WaitUntil(hint, [&] { return IsShown(hint); }, 2);
        bot.Wait(0.6f);
        // Touch closes the card with a tap at a fixed point of the screen; keyboard and mouse
        // press the card's own button.
        GetParam() == Bot::Controls::Touch ? bot.ClickAt({30, 400}) : bot.Press(*Find(hint).Find("GotIt"));
        EXPECT_FALSE(IsShown(hint));
    }

    Bot bot{GetParam()};
};

TEST_P(TutorialTest, RunsOnTheFirstGameAndNeverAgain) {
    Play();
    bot.Wait(1);
    const Vec3 start = bot.Position();
    // W is held for a whole second, so a player who was free to walk would end far outside the 0.1
    // tolerance.
    Subsystem<Devices>().Send(Key::W, true);
    bot.Wait(1);
    Subsystem<Devices>().Send(Key::W, false);
    EXPECT_LT(glm::distance(bot.Position(), start), 0.1f) << "walked under a hint";

    Close("MovementHint");
    bot.Pause();
    // Two seconds is as long as Close allows a card to appear, so a card that ignored the pause
    // would show up here.
    bot.Wait(2);
    EXPECT_FALSE(IsShown("RewardHint"));
    bot.Press("CloseSettings");
    Close("RewardHint");

    bot.WalkTo({4.6f, 3.2f, 2.4f});
    bot.Use("GuestRoomDoor");
    bot.LookAt({9, 4.8f, 2.4f});
    bot.Move({0, 1});
    bot.WaitUntil("the last hint", [] { return IsShown("StealthHint"); });
    // The forward move started above goes on until it is released, and the card must be closed
    // with no input held.
    Subsystem<Devices>().ReleaseAll();
    Close("StealthHint");
    bot.WaitUntil("normal play", IsIn<Gameplay::MainState>);
    // Play sets the tutorial flag again, so what keeps the cards away now is the memory of the
    // first run and not a flag left off.
    Reopen();
    Play();
    bot.WalkTo("PatrolLandingSouth"); // Through the doorway that brought up the last hint.
    EXPECT_TRUE(IsIn<Gameplay::MainState>());
    EXPECT_FALSE(IsShown("TutorialView"));
}

INSTANTIATE_TEST_SUITE_P(Controls, TutorialTest,
                         testing::Values(Bot::Controls::KeyboardAndMouse, Bot::Controls::Touch));

// The card promises the first hint: closing it shows the way, and asking again wants no advertisement while it shows.
TEST_P(TutorialTest, TheFirstHintIsFreeAndAsksForNoAdvertisement) {
    Play();
    Close("MovementHint");
    Close("RewardHint");
    bot.Step(5);
    const auto markerShown = [] {
        for (const auto& marker : FindComponents<Quests::QuestMarker>())
            if (marker->Owner().IsActiveInHierarchy())
                return true;
        return false;
    };
    EXPECT_TRUE(markerShown());
    EXPECT_FALSE(IsShown("QuestView/HintButton"));
    bot.Tap(Key::I); // What the button sends, were it shown.
    bot.Wait(1);
    EXPECT_FALSE(Bot::IsAdvertisementUp());
    EXPECT_TRUE(markerShown());
}

// A suite of its own lets this case run with keyboard and mouse alone, while the base suite is
// instantiated for touch too.
class TutorialOnADesktop : public TutorialTest {};
INSTANTIATE_TEST_SUITE_P(Controls, TutorialOnADesktop, testing::Values(Bot::Controls::KeyboardAndMouse));

TEST_P(TutorialOnADesktop, ItsCardsNameThePadsControlsWhileThePadIsInUse) {
    Play();
    bot.WaitUntil("the first hint", [] { return IsShown("MovementHint"); }, 2);
    const auto controls = [] {
        std::vector<std::string> names;
        for (const char* line : {"Walk", "Look", "Use", "Crouch", "Item", "UseItem", "Pause"})
            names.push_back(Find<Text>(std::string("MovementHint/Lines/") + line + "/Cap/How").GetText());
        return names;
    };
    const std::vector<std::string> keys{"W A S D", "Mouse", "Left click", "C", "1 – 7", "F", "Esc"};
    EXPECT_EQ(controls(), keys);

    // The stick is back at rest before the labels are read, so they must follow the device used
    // last and not the input of the moment.
    Subsystem<Devices>().Send(Stick::Right, {0.5f, 0});
    bot.Step(2);
    Subsystem<Devices>().Send(Stick::Right, {});
    bot.Step(2);
    const std::vector<std::string> pad{"Left stick",     "Right stick",  "Lower button", "Left shoulder",
                                       "Right shoulder", "Lower button", "Start"};
    EXPECT_EQ(controls(), pad);
    bot.Wait(0.6f);
    Subsystem<Devices>().Tap(PadButton::South);
    bot.WaitUntil("the second hint", [] { return IsShown("RewardHint"); }, 3);
    EXPECT_EQ(Find<Text>("RewardHint/Lines/Ask/Cap/How").GetText(), "Select") << "a later card follows the pad too";

    bot.Tap(Key::W);
    EXPECT_EQ(Find<Text>("RewardHint/Lines/Ask/Cap/How").GetText(), "The I key");
}

} // namespace
} // namespace CodeBase::Testing
