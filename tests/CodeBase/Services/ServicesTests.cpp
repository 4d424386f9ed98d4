/*
 * Checks the log lines of an analytics event and the day count of the daily reward, both with
 * fixed times instead of the clock.
 */
#include "CodeBase/Analytics/Events.h"
#include "CodeBase/DailyLogin/DailyRewardService.h"
#include "CodeBase/SaveLoad/SaveLoadService.h"
#include "Support/GameTest.h"

namespace CodeBase::Testing {
namespace {

using namespace std::chrono;
using Services = GameTest;

constexpr sys_days SomeDay = 2026y / January / 5;

TEST_F(Services, AnAnalyticsEventIsLoggedFieldByField) {
    using namespace Analytics;
    Boot("Empty");
    logLines.clear();
    Service<IAnalyticsService>().SendEvent(LevelStartEvent{"4.House", TimeText(SomeDay + 7h + 3min + 9s)});
    // A bare number adds no line: the match below allows exactly three.
    Service<IAnalyticsService>().SendEvent(42);
    EXPECT_THAT(logLines, ::testing::ElementsAre("Analytics Event: level_start", "level_name: 4.House",
                                                 "time: 2026-01-05 07:03:09"));
}

TEST_F(Services, TheDailyRewardCountsConsecutiveDays) {
    SaveLoad::SaveLoadService saves;
    DailyLogin::DailyRewardService rewards(saves);
    Await(rewards.LoadAsync());
    // Calendar days count, not hours: 23:59 is still the first day, 00:01 the second. 96h skips a
    // day and restarts at 1, and so does 0h, which goes back in time.
    const std::pair<minutes, std::optional<int>> claims[] = {
        {1h, 1}, {24h - 1min, std::nullopt}, {24h + 1min, 2}, {48h, 3}, {96h, 1}, {120h, 2}, {0h, 1},
    };
    for (const auto& [time, day] : claims)
        EXPECT_EQ(rewards.TryClaimReward(SomeDay + time), day) << time.count();
    // The ticks are 100-nanosecond units since year 1, here SomeDay's midnight.
    EXPECT_EQ(Subsystem<Preferences>().GetString("DailyRewardData"),
              R"({"currentDay":1,"lastLoginTicks":639031680000000000,"Key":"DailyRewardData"})");
}

} // namespace
} // namespace CodeBase::Testing
