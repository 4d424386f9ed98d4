#include "CodeBase/Gameplay/Tutorial/TutorialState.h"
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
        GetParam() == Bot::Controls::Touch ? bot.ClickAt({30, 400}) : bot.Press(*Find(hint).Find("GotIt"));
        EXPECT_FALSE(IsShown(hint));
    }

    Bot bot{GetParam()};
};

TEST_P(TutorialTest, RunsOnTheFirstGameAndNeverAgain) {
    Play();
    bot.Wait(1);
    const Vec3 start = bot.Position();
    Subsystem<Devices>().Send(Key::W, true);
    bot.Wait(1);
    Subsystem<Devices>().Send(Key::W, false);
    EXPECT_LT(glm::distance(bot.Position(), start), 0.1f) << "walked under a hint";

    Close("MovementHint");
    bot.Pause();
    bot.Wait(2);
    EXPECT_FALSE(IsShown("RewardHint"));
    bot.Press("CloseSettings");
    Close("RewardHint");

    bot.WalkTo({4.6f, 3.2f, 2.4f});
    bot.Use("GuestRoomDoor");
    bot.LookAt({9, 4.8f, 2.4f});
    bot.Move({0, 1});
    bot.WaitUntil("the last hint", [] { return IsShown("StealthHint"); });
    Subsystem<Devices>().ReleaseAll();
    Close("StealthHint");
    bot.WaitUntil("normal play", IsIn<Gameplay::MainState>);
    Reopen();
    Play();
    bot.WalkTo("PatrolLandingSouth"); // Through the doorway that brought up the last hint.
    EXPECT_TRUE(IsIn<Gameplay::MainState>());
    EXPECT_FALSE(IsShown("TutorialView"));
}

INSTANTIATE_TEST_SUITE_P(Controls, TutorialTest,
                         testing::Values(Bot::Controls::KeyboardAndMouse, Bot::Controls::Touch));

} // namespace
} // namespace CodeBase::Testing
