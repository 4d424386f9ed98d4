/*
 * Keeps live records in two maps, one for data and one for settings, and moves them between memory
 * and the storage. A load fills a map entry, and a save needs that entry to exist, so loading
 * comes first.
 */
#include "CodeBase/SaveLoad/SaveLoadService.h"

#include "CodeBase/Utility/Log.h"
#include "Engine/Platform/Preferences.h"

namespace CodeBase::SaveLoad {

void SaveLoadService::ClearData() {
    // The wipe takes the stored settings too, so the loop below writes them again from memory.
    Subsystem<Preferences>().DeleteAll();
    _data.clear();
    for (const auto& entry : _settingsData)
        SaveSettingAsync(entry.first);
}

Task<std::shared_ptr<ISavedData>> SaveLoadService::LoadRecord(Family family, std::string key, const TypeInfo* type) {
    // A hit ignores `type`; the caller's cast finds a mismatch.
    if (const auto cached = CacheOf(family).find(key); cached != CacheOf(family).end())
        co_return cached->second;

    std::shared_ptr<ISavedData> record;
    try {
        record = co_await _serializer->DeserializeAsync(co_await _dataStorage->ReadAsync(key), type);
    } catch (const std::exception& exception) {
        Utility::Log::Loading.E(exception);
    }
    // Reached after a failed read as well as for an absent record: both end in a fresh default
    // object, which is then cached.
    if (!record)
        record = OwnedCast<ISavedData>(type->Create());
    co_return CacheOf(family)[key] = record;
}

Task<> SaveLoadService::Save(Family family, std::string key) {
    const auto cached = CacheOf(family).find(key);
    if (cached == CacheOf(family).end())
        throw Error("The record \"{}\" cannot be saved: it has not been loaded", key);
    // This copy keeps the record alive through the awaits, even if `ClearData` empties the map
    // meanwhile.
    const std::shared_ptr<ISavedData> record = cached->second;
    std::string text = co_await _serializer->SerializeAsync(record);
    co_await _dataStorage->WriteAsync(family == Family::Data ? record->Key() : key, std::move(text));
}

} // namespace CodeBase::SaveLoad
