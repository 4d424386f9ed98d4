#pragma once

#include "CodeBase/SaveLoad/ISaveLoadService.h"

namespace CodeBase::SaveLoad {

class ISerializer : public virtual Interface {
public:
    virtual Task<std::string> SerializeAsync(std::shared_ptr<const ISavedData> record) = 0;
    /// Nothing for an empty text or "null".
    virtual Task<std::shared_ptr<ISavedData>> DeserializeAsync(std::string text, const TypeInfo* type) = 0;
};

/// One compact object: the described fields in order, then "Key".
class JsonSerializer : public virtual ISerializer {
public:
    Task<std::string> SerializeAsync(std::shared_ptr<const ISavedData> record) override;
    Task<std::shared_ptr<ISavedData>> DeserializeAsync(std::string text, const TypeInfo* type) override;
};

class IDataStorage : public virtual Interface {
public:
    /// Empty when the key is absent.
    virtual Task<std::string> ReadAsync(std::string key) = 0;
    virtual Task<> WriteAsync(std::string key, std::string text) = 0;
};

class PreferencesDataStorage : public virtual IDataStorage {
public:
    Task<std::string> ReadAsync(std::string key) override;
    Task<> WriteAsync(std::string key, std::string text) override;
};

} // namespace CodeBase::SaveLoad
