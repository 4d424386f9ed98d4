#pragma once

#include "CodeBase/Utility/Common.h"

#include <memory>
#include <string>

namespace CodeBase::SaveLoad {

/// A saved record: a class with described fields, whose defaults stand in for whatever is not stored.
class ISavedData : public virtual Interface {
public:
    virtual std::string Key() const = 0;
};

/// A record that survives `ClearData`.
class ISettingsData : public virtual ISavedData {};

/// Keeps one live record for each key. Its owner loads it, changes it in place and saves it after each change.
/// Data and settings are separate: a key loaded as one is not found as the other.
class ISaveLoadService : public virtual Interface {
public:
    /// Erases the store and the data records, and writes the loaded settings back.
    virtual void ClearData() = 0;
    virtual Task<> SaveDataAsync(std::string key) = 0;
    virtual Task<> SaveSettingAsync(std::string key) = 0;

    template <std::derived_from<ISettingsData> T>
    Task<std::shared_ptr<T>> LoadSettingsAsync(std::string key) {
        return LoadAs<T>(Family::Settings, std::move(key));
    }

    template <std::derived_from<ISavedData> T>
    Task<std::shared_ptr<T>> LoadDataAsync(std::string key) {
        return LoadAs<T>(Family::Data, std::move(key));
    }

protected:
    enum class Family { Data, Settings };

    virtual Task<std::shared_ptr<ISavedData>> LoadRecord(Family family, std::string key, const TypeInfo* type) = 0;

private:
    template <class T>
    Task<std::shared_ptr<T>> LoadAs(Family family, std::string key) {
        auto record = std::dynamic_pointer_cast<T>(co_await LoadRecord(family, key, &TypeOf<T>()));
        if (!record)
            throw Error("The record \"{}\" is not a {}", key, TypeOf<T>().Name());
        co_return record;
    }
};

} // namespace CodeBase::SaveLoad
