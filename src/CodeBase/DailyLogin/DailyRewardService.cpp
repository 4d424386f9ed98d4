/*
 * Counts a run of daily claims by comparing UTC day numbers, and starts a save after each
 * successful claim. `LoadAsync` must finish first, as it fills the `_data` that the claims work
 * on.
 */
#include "CodeBase/DailyLogin/DailyRewardService.h"

#include <limits>

namespace CodeBase::DailyLogin {

void DailyRewardData::Describe(Type<DailyRewardData>& type) {
    type.Field("currentDay", &DailyRewardData::currentDay).Field("lastLoginTicks", &DailyRewardData::lastLoginTicks);
}

Task<> DailyRewardService::LoadAsync() {
    _data = co_await _saveLoadService.LoadDataAsync<DailyRewardData>(DailyRewardData::DataKey);
}

std::optional<int> DailyRewardService::TryClaimReward(std::chrono::system_clock::time_point now) {
    using namespace std::chrono;
    constexpr std::int64_t TicksPerDay = 864'000'000'000;
    const std::int64_t today = (floor<days>(now) - sys_days(year(1) / January / 1)).count();
    const std::int64_t daysPassed = today - _data->lastLoginTicks / TicksPerDay;
    if (daysPassed == 0)
        return std::nullopt;

    // With day 3 claimed yesterday, `daysPassed` is 1 and the result is 4; had that claim been two
    // days ago, the result would be 1. A first claim counts from day 0, so it also gives 1.
    const bool goesOn = daysPassed == 1 && _data->currentDay < std::numeric_limits<int>::max();
    _data->currentDay = goesOn ? _data->currentDay + 1 : 1;
    _data->lastLoginTicks = today * TicksPerDay;
    _saveLoadService.SaveDataAsync(DailyRewardData::DataKey);
    return _data->currentDay;
}

} // namespace CodeBase::DailyLogin
