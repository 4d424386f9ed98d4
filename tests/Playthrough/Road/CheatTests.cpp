/*
 * Checks that cheats are missing by default and, once enabled, open on a key, change the time
 * scale and record the state machine's history.
 */
#include "CodeBase/CheatMenu/CheatService.h"
#include "CodeBase/Gameplay/States/StateMachineHistoryGui.h"
#include "Playthrough/Road/RoadTest.h"

namespace CodeBase::Testing {
namespace {

using namespace CheatMenu;

TEST_F(RoadTest, CheatsAreAbsentUnlessEnabled) {
    PlayFromMenu(Guest);
    EXPECT_FALSE(CheatService::Instance());

    Reopen();
    Subsystem<CheatOptions>().enabled = true;
    PlayFromMenu(Guest);
    const auto& history = *FindComponent<Gameplay::StateMachineHistoryGui>();
    EXPECT_FALSE(IsShown("CheatPanel"));

    bot.Tap(Key::Backquote);
    AwaitPanel("CheatPanel");
    bot.Press("TimeScale");
    EXPECT_NEAR(Time::Scale(), 1.5f, 0.05f);
    bot.Press("ResetTimeScale");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(history.Lines().empty());
    // The history is empty until this button is pressed. Its first line is then the state already
    // running, and the pause below adds the second, so exactly two are expected.
    bot.Press("State machine history");
    bot.Tap(Key::Backslash);
    EXPECT_FALSE(IsShown("CheatPanel"));
    EXPECT_TRUE(Cursor::IsLocked());

    bot.Pause();
    AwaitPanel("SettingsView");
    const auto lines = history.Lines();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0].text, "00: MainState");
    EXPECT_EQ(lines[1].text, "01: PauseState");
}

} // namespace
} // namespace CodeBase::Testing
