/*
 * Turns records into JSON text and back, and keeps that text in the platform preferences under a
 * string key.
 */
#include "CodeBase/SaveLoad/Storage.h"

#include "Engine/Platform/Preferences.h"

namespace CodeBase::SaveLoad {

Task<std::string> JsonSerializer::SerializeAsync(std::shared_ptr<const ISavedData> record) {
    // The cast to `void` gives the address of the complete object, which can differ from that of
    // its virtual base `ISavedData`.
    Json json = record->GetType().Write(dynamic_cast<const void*>(record.get()));
    json["Key"] = record->Key();
    co_return json.Dump();
}

Task<std::shared_ptr<ISavedData>> JsonSerializer::DeserializeAsync(std::string text, const TypeInfo* type) {
    const Json json = text.empty() ? Json() : Json::Parse(text, type->Name());
    // A null result lets the caller tell "nothing stored" from a record and create the defaults
    // itself.
    if (json.IsNull())
        co_return nullptr;
    Owned<ISavedData> record = OwnedCast<ISavedData>(type->Create());
    LoadContext context;
    context.lenient = true;
    ReadFields(json, *record, context);
    co_return std::move(record);
}

Task<std::string> PreferencesDataStorage::ReadAsync(std::string key) {
    co_return Subsystem<Preferences>().GetString(key);
}

Task<> PreferencesDataStorage::WriteAsync(std::string key, std::string text) {
    Subsystem<Preferences>().SetString(key, text);
    co_return;
}

} // namespace CodeBase::SaveLoad
