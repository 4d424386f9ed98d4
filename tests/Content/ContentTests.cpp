#include "Engine/Localization/Localization.h"
#include "Support/ContentCheck.h"
#include "Support/GameTest.h"

#include <regex>
#include <set>

namespace CodeBase::Testing {
namespace {

using Content = GameTest;

void CollectNested(const Json& json, std::set<std::string>& nested) {
    if (json.IsArray())
        for (const Json& item : json.Items())
            CollectNested(item, nested);
    if (!json.IsObject())
        return;
    for (const auto& [key, value] : json.Fields()) {
        if (key == "template" && value.IsString())
            nested.insert(Subsystem<ContentFiles>().PathOf(value.AsString()));
        CollectNested(value, nested);
    }
}

TEST_F(Content, EveryFileLoadsAndEveryReferenceResolves) {
    const auto& files = Subsystem<ContentFiles>();
    // A nested template may refer to the objects around it, so it is checked as part of the file that nests it.
    std::set<std::string> skipped{"project.json"};
    for (const std::string& path : files.List("")) {
        if (!path.ends_with(".json"))
            continue;
        const Json json = files.ReadJson(path);
        CollectNested(json, skipped);
    }

    for (const std::string& path : files.List(""))
        if (!skipped.contains(path))
            EXPECT_EQ(FailureOf([&] { LoadWhole(path); }), "") << path;
}

TEST_F(Content, EveryTextAndVoiceExistsInEveryLanguage) {
    const auto& files = Subsystem<ContentFiles>();
    auto& localization = Subsystem<Localization>();
    std::set<std::string> tables;
    std::set<std::pair<std::string, std::string>> texts;
    std::set<std::string> localizedFiles;
    for (const std::filesystem::path path : files.List("strings")) {
        const auto table = Subsystem<AssetStore>().Load<StringTable>(path);
        const std::string name = *tables.insert(path.parent_path().filename()).first;
        for (const auto& entry : table->entries) {
            texts.emplace(name, entry.first);
            if (!table->speaker.empty())
                localizedFiles.insert("sounds/voice/{lang}/" + entry.first + ".ogg");
        }
    }

    const std::regex mention(R"re("([A-Za-z]+)/([^"]+)")re");
    // A quest names its level by the scene, and a hint shows that level's entry in the table Locations.
    const std::regex location(R"re("locationKey"\s*:\s*"([^"]+)")re");
    for (const std::string& path : files.List("")) {
        const std::string text = path.ends_with(".json") ? files.Read(path) : "";
        for (auto match = std::sregex_iterator(text.begin(), text.end(), location); match != std::sregex_iterator();
             ++match)
            texts.emplace("Locations", (*match)[1]);
        for (auto match = std::sregex_iterator(text.begin(), text.end(), mention); match != std::sregex_iterator();
             ++match) {
            if (tables.contains((*match)[1]))
                texts.emplace((*match)[1], (*match)[2]);
            else if (match->str().find("{lang}") != std::string::npos)
                localizedFiles.insert(match->str(1) + "/" + match->str(2));
        }
    }

    for (int language = 0; language < std::ssize(localization.Languages()); ++language) {
        localization.Select(language);
        for (const auto& [table, key] : texts)
            EXPECT_TRUE(localization.Has(table, key)) << table << "/" << key << " in " << localization.Selected().name;
        for (const std::string& path : localizedFiles)
            EXPECT_TRUE(files.Exists(localization.PathInLanguage(path))) << localization.PathInLanguage(path);
    }
}

} // namespace
} // namespace CodeBase::Testing
