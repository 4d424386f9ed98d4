/*
 * Records reached endings in two forms: the saved list and a lookup built from it that answers the
 * queries. LoadAsync has to complete first, since it supplies the data that MarkLevelCompleted
 * extends.
 */
#include "CodeBase/Progress/ProgressService.h"

#include <algorithm>

namespace CodeBase::Progress {

void LevelProgressEntry::Describe(Type<LevelProgressEntry>& type) {
    type.Field("levelId", &LevelProgressEntry::levelId)
        .Field("completedEndings", &LevelProgressEntry::completedEndings);
}

void ProgressSavedData::Describe(Type<ProgressSavedData>& type) {
    type.Field("levels", &ProgressSavedData::levels);
}

Task<> ProgressService::LoadAsync() {
    _data = co_await _saveLoadService.LoadDataAsync<ProgressSavedData>(ProgressSavedData::InternalKey);
    _lookup.clear();
    for (const LevelProgressEntry& level : _data->levels)
        _lookup[level.levelId] = {level.completedEndings.begin(), level.completedEndings.end()};
}

bool ProgressService::IsLevelCompleted(const std::string& levelId) const {
    const auto level = _lookup.find(levelId);
    // A level that is listed without endings does not count as completed.
    return level != _lookup.end() && !level->second.empty();
}

bool ProgressService::IsLevelCompletedWithEnding(const std::string& levelId, int endingIndex) const {
    const auto level = _lookup.find(levelId);
    return level != _lookup.end() && level->second.contains(endingIndex);
}

Task<> ProgressService::MarkLevelCompleted(std::string levelId, int endingIndex) {
    if (!_lookup.contains(levelId))
        _data->levels.push_back({levelId, {}});
    // An ending that is already known ends here, with no save and no event. For a new level, the
    // index operator creates the lookup entry.
    if (!_lookup[levelId].insert(endingIndex).second)
        co_return;
    // The search cannot fail, as a level missing from the lookup was appended above.
    std::ranges::find(_data->levels, levelId, &LevelProgressEntry::levelId)->completedEndings.push_back(endingIndex);
    co_await _saveLoadService.SaveDataAsync(ProgressSavedData::InternalKey);
    OnProgressChanged();
}

} // namespace CodeBase::Progress
