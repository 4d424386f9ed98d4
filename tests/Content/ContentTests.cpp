#include "Engine/Animation/AnimationClip.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Localization/Localization.h"
#include "Support/ContentCheck.h"
#include "Support/GameTest.h"

#include <algorithm>
#include <cstdlib>
#include <regex>
#include <set>
#include <vector>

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
    for (const std::string& path : files.List("")) {
        const std::string text = path.ends_with(".json") ? files.Read(path) : "";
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

TEST_F(Content, EverySoundDecodesToItsEndAndCanBeHeard) {
    // A hundredth of full scale: the faintest sound that ships peaks well above it.
    constexpr int Audible = 328;
    for (const std::string& path : Subsystem<ContentFiles>().List("sounds")) {
        if (!path.ends_with(".ogg"))
            continue;
        const auto clip = Subsystem<AssetStore>().Load<AudioClip>(path);
        AudioDecoder decoder(*clip);
        std::vector<std::int16_t> samples(4096 * decoder.Channels());
        std::size_t frames = 0;
        int peak = 0;
        for (std::size_t read; (read = decoder.Read(samples, false)) > 0;) {
            frames += read / decoder.Channels();
            for (std::size_t i = 0; i < read; ++i)
                peak = std::max(peak, std::abs(int{samples[i]}));
        }
        EXPECT_NEAR(static_cast<float>(frames) / decoder.Rate(), clip->Length(), 0.01f) << path;
        EXPECT_GT(peak, Audible) << path;
    }
}

TEST_F(Content, EveryLineOfAFaceHasAMouthClipAsLongAsItsVoice) {
    const auto& files = Subsystem<ContentFiles>();
    auto& localization = Subsystem<Localization>();
    auto& store = Subsystem<AssetStore>();
    for (const std::string& path : files.List("strings")) {
        const auto table = store.Load<StringTable>(path);
        if (table->speaker.empty() || table->speaker == "Player") // The player is never seen.
            continue;
        for (int language = 0; language < std::ssize(localization.Languages()); ++language) {
            localization.Select(language);
            for (const auto& entry : table->entries) {
                const std::string voice = localization.PathInLanguage("sounds/voice/{lang}/" + entry.first + ".ogg");
                const std::string mouth =
                    localization.PathInLanguage("animations/mouth/{lang}/" + entry.first + ".json");
                if (!files.Exists(voice))
                    continue; // Reported by the test of every language.
                if (!files.Exists(mouth)) {
                    ADD_FAILURE() << "no " << mouth;
                    continue;
                }
                EXPECT_NEAR(store.Load<AnimationClip>(mouth)->Length(), store.Load<AudioClip>(voice)->Length(), 0.05f)
                    << mouth;
            }
        }
    }
}

} // namespace
} // namespace CodeBase::Testing
