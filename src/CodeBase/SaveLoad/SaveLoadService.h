/*
 * Joins the record cache to a JSON serializer and a preferences store, both owned here. Data and
 * settings pass through the same private load and save steps, which differ only in the map that
 * the family selects.
 */
#pragma once

#include "CodeBase/SaveLoad/Storage.h"

#include <map>

namespace CodeBase::SaveLoad {

class SaveLoadService : public virtual ISaveLoadService {
public:
    void ClearData() override;
    Task<> SaveDataAsync(std::string key) override { return Save(Family::Data, std::move(key)); }
    Task<> SaveSettingAsync(std::string key) override { return Save(Family::Settings, std::move(key)); }

private:
    using Cache = std::map<std::string, std::shared_ptr<ISavedData>>;

    Task<std::shared_ptr<ISavedData>> LoadRecord(Family family, std::string key, const TypeInfo* type) override;
    Task<> Save(Family family, std::string key);
    // Returns a reference, so that lookups and insertions reach the member map itself.
    Cache& CacheOf(Family family) { return family == Family::Data ? _data : _settingsData; }

    Cache _data;
    Cache _settingsData;
    Owned<ISerializer> _serializer = MakeOwned<JsonSerializer>();
    Owned<IDataStorage> _dataStorage = MakeOwned<PreferencesDataStorage>();
};

} // namespace CodeBase::SaveLoad
