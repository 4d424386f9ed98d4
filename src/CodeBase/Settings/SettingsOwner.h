/*
 * Loads one settings record by its key, lends it to the derived service and saves it on request.
 */
#pragma once

#include "CodeBase/ResourceManagement/LoadUnit.h"
#include "CodeBase/SaveLoad/ISaveLoadService.h"

namespace CodeBase::Settings {

/// A load unit that keeps one settings record.
template <class Record>
class SettingsOwner : public ResourceManagement::LoadUnit {
public:
    explicit SettingsOwner(SaveLoad::ISaveLoadService& saveLoad) : _saveLoad(saveLoad) {}

    Task<> LoadAsync() override { _record = co_await _saveLoad.LoadSettingsAsync<Record>(Record::SettingsKey); }

protected:
    // Needs a finished LoadAsync; until then the pointer is null.
    Record& Data() const { return *_record; }
    // Passes the key alone, so changes must be made in the loaded record, not in a copy.
    Task<> Save() { return _saveLoad.SaveSettingAsync(Record::SettingsKey); }

private:
    SaveLoad::ISaveLoadService& _saveLoad;
    std::shared_ptr<Record> _record;
};

} // namespace CodeBase::Settings
