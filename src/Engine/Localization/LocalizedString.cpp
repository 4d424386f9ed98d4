/*
 * Reads text references from JSON, and offers the lookup as a task that already holds its result
 * when it is returned.
 */
#include "Engine/Localization/LocalizedString.h"

namespace Engine {

Task<std::string> LocalizedString::GetStringAsync() const {
    CompletionSource<std::string> text;
    text.SetResult(GetString());
    return text.GetTask();
}

void Codec<LocalizedString>::Read(const Json& json, LocalizedString& value, LoadContext&) {
    const auto text = ReadValue<std::string>(json);
    const auto slash = text.find('/');
    if (!text.empty() && slash == std::string::npos)
        json.Fail("expected \"Table/Key\", found {}", json.Dump());
    // Only the first slash divides, so "Menu/Title/Short" means the key "Title/Short" in the table
    // "Menu".
    value = text.empty() ? LocalizedString() : LocalizedString(text.substr(0, slash), text.substr(slash + 1));
}

} // namespace Engine
