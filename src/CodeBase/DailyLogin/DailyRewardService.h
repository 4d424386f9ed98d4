#pragma once

#include "CodeBase/ResourceManagement/LoadUnit.h"
#include "CodeBase/SaveLoad/ISaveLoadService.h"

#include <chrono>
#include <cstdint>
#include <optional>

namespace CodeBase::DailyLogin {

struct DailyRewardData : virtual SaveLoad::ISavedData {
    static constexpr const char* DataKey = "DailyRewardData";

    static void Describe(Type<DailyRewardData>& type);
    std::string Key() const override { return DataKey; }

    int currentDay = 0;
    /// The UTC date of the last claim, in units of 100 ns since the start of the year 1; 0 for never.
    std::int64_t lastLoginTicks = 0;
};

/// Counts the consecutive days on which a reward is claimed. No scope registers it.
class DailyRewardService : public ResourceManagement::LoadUnit {
public:
    explicit DailyRewardService(SaveLoad::ISaveLoadService& saveLoadService) : _saveLoadService(saveLoadService) {}

    Task<> LoadAsync() override;
    int CurrentDay() const { return _data->currentDay; }
    /// The day's number in the run of claims, or nothing if today's reward is claimed already.
    std::optional<int> TryClaimReward(std::chrono::system_clock::time_point now = std::chrono::system_clock::now());

private:
    SaveLoad::ISaveLoadService& _saveLoadService;
    std::shared_ptr<DailyRewardData> _data;
};

} // namespace CodeBase::DailyLogin
