#pragma once

#include "Engine/Assets/AssetStore.h"
#include "Engine/Core/Type.h"

#include <map>
#include <string>
#include <vector>

namespace Engine {

struct Language {
    static void Describe(Type<Language>& type);

    std::string code; ///< As in "en".
    std::string name;
};

/// Values for the placeholders of a text, as in "Found {count}".
using TextArguments = std::map<std::string, std::string>;

/// One file of a string table. All files in the folder strings/<Table> make up that table.
struct StringTable : Asset {
    static void Describe(Type<StringTable>& type);

    /// By key, then by language code.
    std::map<std::string, std::map<std::string, std::string>> entries;
    /// Who says the lines, if they are spoken: "Vantor", "Player" and so on.
    std::string speaker;
};

/// The available languages, the selected one, and the texts in it.
class Localization : public virtual Object {
public:
    /// Selects the system's language if it is among them, or else the first.
    void SetLanguages(std::vector<Language> languages);
    const std::vector<Language>& Languages() const { return _languages; }

    int SelectedIndex() const { return _selected; }
    const Language& Selected() const { return _languages[_selected]; }
    void Select(int index);

    bool Has(const std::string& table, const std::string& key) { return Find(table, key) != nullptr; }
    /// A text that is missing shows as "Table/Key".
    std::string Text(const std::string& table, const std::string& key, const TextArguments& arguments = {});
    /// Who says the text, as its file names them; empty for a text that nobody says or that is missing.
    std::string Speaker(const std::string& table, const std::string& key);
    /// The path with the selected language's code in place of "{lang}".
    std::string PathInLanguage(const std::string& path) const;

    Event<> OnLanguageChanged;

private:
    using Entries = decltype(StringTable::entries);
    struct Table {
        Entries entries;
        std::map<std::string, std::string> speakers; ///< By key, for the texts that somebody says.
    };

    const Table& Load(const std::string& table);
    const std::string* Find(const std::string& table, const std::string& key);

    std::vector<Language> _languages{{"en", "English"}};
    int _selected = 0;
    std::map<std::string, Table> _tables;
};

/// An asset with one file for each language: "sounds/voice/{lang}/Hello.ogg".
template <class T>
struct LocalizedAsset {
    std::string path;

    /// Gives nothing if the selected language has no such file; a file that is at fault fails the load.
    Task<Ref<T>> LoadAsync() const {
        const std::string file = Subsystem<Localization>().PathInLanguage(path);
        if (!Subsystem<ContentFiles>().Exists(AssetSource::Parse(file).file))
            return {};
        return Subsystem<AssetStore>().LoadAsync<T>(file);
    }
};

template <class T>
struct Codec<LocalizedAsset<T>> {
    static void Read(const Json& json, LocalizedAsset<T>& asset, LoadContext&) {
        asset.path = ReadValue<std::string>(json);
    }
};

void RegisterLocalization(Runtime& runtime);

} // namespace Engine
