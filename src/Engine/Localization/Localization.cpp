/*
 * Keeps the selected language and looks up texts by table, key and language code. A table is read
 * from its files on first use and then kept for all languages, so a change of language needs no
 * reload. Text lookups go through Find and Load, and placeholders are filled in last, on a copy of
 * the text.
 */
#include "Engine/Localization/Localization.h"

#include "Engine/Platform/Platform.h"

#include <algorithm>

namespace Engine {
namespace {

/// A placeholder that has no value stays as it is written.
std::string Substitute(std::string text, const TextArguments& arguments) {
    for (std::size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open)) {
        const std::size_t close = text.find('}', open);
        const auto argument = arguments.find(text.substr(open + 1, close - open - 1));
        if (close == std::string::npos || argument == arguments.end()) {
            // Only the brace is stepped over, so a placeholder further in is still found: with
            // count as 3, "{a {count}" becomes "{a 3".
            ++open;
            continue;
        }
        text.replace(open, close - open + 1, argument->second);
        // The search goes on behind the inserted value, so braces inside a value are not expanded
        // and cannot make the loop endless.
        open += argument->second.size();
    }
    return text;
}

} // namespace

void Language::Describe(Type<Language>& type) {
    type.Field("code", &Language::code).Field("name", &Language::name);
}

void StringTable::Describe(Type<StringTable>& type) {
    type.Field("entries", &StringTable::entries).Field("speaker", &StringTable::speaker);
}

void Localization::SetLanguages(std::vector<Language> languages) {
    if (languages.empty())
        throw Error("At least one language is needed");
    _languages = std::move(languages);
    const auto system = std::ranges::find(_languages, Subsystem<Platform>().language, &Language::code);
    // This sets the selection without raising OnLanguageChanged, unlike Select.
    _selected = system == _languages.end() ? 0 : static_cast<int>(system - _languages.begin());
}

void Localization::Select(int index) {
    if (index < 0 || index >= std::ssize(_languages))
        throw Error("There is no language with the index {}", index);
    // Listeners run after the new index is stored, so they already read texts in the new language.
    // Choosing the current language again notifies nobody.
    if (std::exchange(_selected, index) != index)
        OnLanguageChanged();
}

// The result stays valid while other tables load, since a std::map does not move its elements on
// insertion.
const Localization::Table& Localization::Load(const std::string& table) {
    if (const auto loaded = _tables.find(table); loaded != _tables.end())
        return loaded->second;
    Table loaded;
    for (const std::string& path : Subsystem<ContentFiles>().List("strings/" + table)) {
        const Ref<StringTable> file = Subsystem<AssetStore>().Load<StringTable>(path);
        for (const auto& entry : file->entries) {
            // Keys must be unique across the files of a table, as otherwise the order of the files
            // would decide which text wins.
            if (!loaded.entries.insert(entry).second)
                throw ContentError("{}: another file of the table has the key \"{}\" too", path, entry.first);
            if (!file->speaker.empty())
                loaded.speakers[entry.first] = file->speaker;
        }
    }
    // The table is stored only once every file has been read, so a load that throws leaves no
    // half-filled table behind.
    return _tables[table] = std::move(loaded);
}

const std::string* Localization::Find(const std::string& table, const std::string& key) {
    const Entries& entries = Load(table).entries;
    const auto entry = entries.find(key);
    if (entry == entries.end())
        return nullptr;
    const auto text = entry->second.find(Selected().code);
    return text == entry->second.end() ? nullptr : &text->second;
}

std::string Localization::Text(const std::string& table, const std::string& key, const TextArguments& arguments) {
    const std::string* text = Find(table, key);
    return text ? Substitute(*text, arguments) : table + '/' + key;
}

std::string Localization::Speaker(const std::string& table, const std::string& key) {
    const auto& speakers = Load(table).speakers;
    const auto speaker = speakers.find(key);
    return speaker == speakers.end() ? "" : speaker->second;
}

std::string Localization::PathInLanguage(const std::string& path) const {
    return Substitute(path, {{"lang", Selected().code}});
}

void RegisterLocalization(Runtime& runtime) {
    runtime.Types().Add<StringTable>();
}

} // namespace Engine
