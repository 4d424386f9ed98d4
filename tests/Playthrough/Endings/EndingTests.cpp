#include "CodeBase/Gameplay/Capture/CaptureSystem.h"
#include "Playthrough/Endings/Sneak.h"
#include "Playthrough/MiniGames/MiniGameTest.h"

namespace CodeBase::Testing {
namespace {

/// From the main menu to an ending on normal difficulty, by input alone. The parameter is the seed.
struct PastVantor : MiniGameTest, ::testing::WithParamInterface<int> {
    void SetUp() override {
        constexpr int Normal = 2;
        Reopen(GetParam());
        Boot();
        bot.Press("ChooseDifficulty");
        bot.Press("DifficultyChoice");
        bot.Press(*Find("DropdownList/List").Children().at(Normal));
        bot.Press("BackToMain");
        bot.Press("Play");
        AwaitLevel();
        ASSERT_EQ(Service<Gameplay::CaptureSystem>().LifeCount(), 3) << "only normal difficulty gives three lives";
    }

    void AwaitLevel() {
        bot.WaitUntil("the loading screen", [] { return Find("LoadingScreen").IsActiveSelf(); });
        WaitForLoading();
        WaitForControl();
    }

    void ExpectEnding(int number) {
        bot.WaitUntil("the ending", [] { return static_cast<bool>(Shown("EndingView", "Window")); }, 60);
        EXPECT_THAT(Subsystem<Preferences>().GetString("ProgressSavedData"),
                    ::testing::HasSubstr(fmt::format(R"("completedEndings":[{}])", number)));
    }

    void AwaitHimDownstairs() { sneak.AwaitWork({"StovePoint", "DiningPoint", "TelevisionPoint"}); }
    void AwaitHimAtHisDesk() { sneak.AwaitWork({"DeskPoint"}); }

    void PressOnComputer(std::initializer_list<const char*> buttons) {
        for (const char* button : buttons)
            bot.Press(*Shown("PcView", button));
    }

    Sneak sneak{bot};
};
INSTANTIATE_TEST_SUITE_P(Seeds, PastVantor, ::testing::Values(1, 2, 3), ::testing::PrintToStringParamName());

TEST_P(PastVantor, FrontDoor) {
    std::string code;
    sneak.Attempt([&] {
        AwaitHimDownstairs();
        sneak.Approach("StreamingComputer");
        Begin("StreamingComputer");
        PressOnComputer({"PasswordApp"});
        code = DigitsIn("PcView", "Password");
        Leave();
        sneak.WalkTo("EntranceStart");
    });
    sneak.Attempt([&] {
        AwaitHimAtHisDesk();
        sneak.Approach("MainDoorLock/Cover");
        Begin("MainDoorLock/Cover");
        for (const char digit : code)
            bot.Press(Find(std::string("MainDoorLock/Key") + digit));
    });
    ExpectEnding(1);
}

} // namespace
} // namespace CodeBase::Testing
