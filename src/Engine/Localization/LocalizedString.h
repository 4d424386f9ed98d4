#pragma once

#include "Engine/Localization/Localization.h"

#include <memory>

namespace Engine {

/// A reference to one translated text; "Table/Key" in a file. Those who are handed one share its arguments,
/// while the copy in an instantiated template has its own.
class LocalizedString {
public:
    LocalizedString() = default;
    LocalizedString(std::string table, std::string key) : _table(std::move(table)), _key(std::move(key)) {}
    // Never moved from, so that the arguments always exist.
    LocalizedString(const LocalizedString&) = default;
    LocalizedString& operator=(const LocalizedString&) = default;

    explicit operator bool() const { return !_key.empty(); }
    const std::string& TableReference() const { return _table; }
    const std::string& Key() const { return _key; }

    void SetArguments(TextArguments arguments) const { *_arguments = std::move(arguments); }
    void SetArgument(const std::string& name, std::string value) const { (*_arguments)[name] = std::move(value); }

    /// The text in the selected language; empty for an empty reference.
    std::string GetString() const { return *this ? Subsystem<Localization>().Text(_table, _key, *_arguments) : ""; }
    Task<std::string> GetStringAsync() const;

private:
    std::string _table;
    std::string _key;
    std::shared_ptr<TextArguments> _arguments = std::make_shared<TextArguments>();
};

template <>
struct Codec<LocalizedString> {
    static void Read(const Json& json, LocalizedString& value, LoadContext& context);
    static void Copy(const LocalizedString& from, LocalizedString& to, CopyContext&) {
        to = {from.TableReference(), from.Key()};
    }
};

} // namespace Engine
