/*
 * Holds the shipped content to rules that span many files: references resolve, texts, voices and
 * mouth clips exist in the languages on offer, sounds can be heard, and what was made is used. The
 * tests walk the lists of ContentFiles and either search the raw text with regular expressions or
 * descend through parsed JSON with CollectNested, CollectVantorsLists and ContentUse.
 * SourcesOfTheGame adds the names that only C++ code mentions. Paths with {lang} depend on the
 * language selected in the shared Localization, so a language is selected before such a path is
 * resolved.
 */
#include "CodeBase/Flow/List/FlowNode.h"
#include "Engine/Animation/AnimationClip.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Behaviour/BehaviourNode.h"
#include "Engine/Localization/Localization.h"
#include "Engine/UI/Canvas.h"
#include "Support/ContentCheck.h"
#include "Support/GameTest.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <vector>

namespace CodeBase::Testing {
namespace {

using Content = GameTest;

// Descends to any depth and adds to the set the files named as a "template". PathOf brings a name
// into the form that List returns, because the set is later compared with those paths. A template
// written inline as an object is not a file and is only searched further.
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
    // The first pass has to finish before anything is loaded, since a template may be listed ahead
    // of the file that nests it.
    for (const std::string& path : files.List("")) {
        if (!path.ends_with(".json"))
            continue;
        const Json json = files.ReadJson(path);
        CollectNested(json, skipped);
    }

    // Files of every kind are loaded here, not just JSON. FailureOf gives an empty string when
    // nothing went wrong, and the expectation lets the loop go on to report all the broken files
    // at once.
    for (const std::string& path : files.List(""))
        if (!skipped.contains(path))
            EXPECT_EQ(FailureOf([&] { LoadWhole(path); }), "") << path;
}

TEST_F(Content, EveryTextAndVoiceExistsInEveryLanguage) {
    const auto& files = Subsystem<ContentFiles>();
    auto& localization = Subsystem<Localization>();
    std::set<std::string> tables;
    // Being a set, it has a text that many files mention checked once per language.
    std::set<std::pair<std::string, std::string>> texts;
    std::set<std::string> localizedFiles;
    for (const std::filesystem::path path : files.List("strings")) {
        const auto table = Subsystem<AssetStore>().Load<StringTable>(path);
        // The folder names the table, so a file directly in strings/Locations belongs to
        // Locations, and several files in one folder share a table.
        const std::string name = *tables.insert(path.parent_path().filename()).first;
        for (const auto& entry : table->entries) {
            texts.emplace(name, entry.first);
            // A table with a speaker is spoken aloud, so its entries need a voice file besides the
            // text.
            if (!table->speaker.empty())
                localizedFiles.insert("sounds/voice/{lang}/" + entry.first + ".ogg");
        }
    }

    // Matches any quoted text of the form word/rest, file paths included; the known table names
    // sort them out below. "sounds/voice/{lang}/Spotted1.ogg" gives the word "sounds", which is no
    // table, and is kept as a localized file because of its {lang}.
    const std::regex mention(R"re("([A-Za-z]+)/([^"]+)")re");
    // A quest names its level by the scene, and a hint shows that level's entry in the table Locations.
    const std::regex location(R"re("locationKey"\s*:\s*"([^"]+)")re");
    for (const std::string& path : files.List("")) {
        // Other kinds of file count as empty text, in which neither expression finds a match.
        const std::string text = path.ends_with(".json") ? files.Read(path) : "";
        for (auto match = std::sregex_iterator(text.begin(), text.end(), location); match != std::sregex_iterator();
             ++match)
            texts.emplace("Locations", (*match)[1]);
        for (auto match = std::sregex_iterator(text.begin(), text.end(), mention); match != std::sregex_iterator();
             ++match) {
            // The tables must all have been gathered by now, or a mention of a later one would be
            // passed over.
            if (tables.contains((*match)[1]))
                texts.emplace((*match)[1], (*match)[2]);
            else if (match->str().find("{lang}") != std::string::npos)
                localizedFiles.insert(match->str(1) + "/" + match->str(2));
        }
    }

    for (int language = 0; language < std::ssize(localization.Languages()); ++language) {
        // Has and PathInLanguage both answer for the selected language, so the same sets are
        // checked again after each selection.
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
        // Room for 4096 frames with the channels interleaved: a stereo clip needs 8192 samples.
        std::vector<std::int16_t> samples(std::size_t{4096} * decoder.Channels());
        std::size_t frames = 0;
        int peak = 0;
        // Read returns a count of samples over all channels, hence the division to get frames, and
        // 0 once the end is reached. Only the part of the buffer that was filled is searched for
        // the peak.
        for (std::size_t read; (read = decoder.Read(samples, false)) > 0;) {
            frames += read / decoder.Channels();
            for (std::size_t i = 0; i < read; ++i)
                peak = std::max(peak, std::abs(int{samples[i]}));
        }
        // The length counted from decoded frames must agree with the one the clip states, so a
        // decoder that stops early is noticed.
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
        // Tables without a speaker are only read, so they need no mouth clips either.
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
                // Loading a missing clip would end the test, so it is reported and skipped, and
                // the remaining lines are still compared.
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

/// What the shipped files name: graph nodes by their keys, other types by "$type", and every plain text.
struct ContentUse {
    // Names of node types, without the part of the key that tells nodes of one type apart.
    std::set<std::string> nodes;
    std::set<std::string> types;
    /// The files that hold each text.
    std::map<std::string, std::set<std::string>> texts;

    // Walks a parsed file to any depth and adds to what earlier files left, so one object can
    // gather the whole content. Only values count as texts; the names of fields do not.
    void Collect(const Json& json, const std::string& file) {
        if (json.IsString())
            texts[json.AsString()].insert(file);
        if (json.IsArray())
            for (const Json& item : json.Items())
                Collect(item, file);
        if (!json.IsObject())
            return;
        for (const auto& [key, value] : json.Fields()) {
            // A key is cut at its colon: "Delay:2" would give "Delay". Without a colon, find
            // returns npos and substr keeps the whole key.
            if (key == "nodes" && value.IsObject())
                for (const auto& node : value.Fields())
                    nodes.insert(node.first.substr(0, node.first.find(':')));
            if (key == "$type" && value.IsString())
                types.insert(value.AsString());
            Collect(value, file);
        }
    }

    // A file that names itself does not count as a user of itself. A text that was never collected
    // gives false.
    bool NamedOutside(const std::string& text, const std::string& file) const {
        const auto found = texts.find(text);
        return found != texts.end() &&
               std::ranges::any_of(found->second, [&](const auto& other) { return other != file; });
    }
};

// Joins all files under src into one string for plain searches. The order in which the folders are
// visited is unspecified and makes no difference to them. The source tree has to be present when
// the tests run.
std::string SourcesOfTheGame() {
    std::string sources;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(SourceFolder() / "src"))
        if (entry.is_regular_file()) {
            std::ifstream file(entry.path());
            // An empty file puts nothing into the temporary stream and so adds nothing.
            sources += (std::ostringstream() << file.rdbuf()).str();
        }
    return sources;
}

// A line that was recorded but is never said is a situation that the game forgot.
TEST_F(Content, EverySpokenLineIsSaidSomewhere) {
    const auto& files = Subsystem<ContentFiles>();
    ContentUse use;
    // The string tables are left out so that a line cannot count as said merely because a table
    // holds it.
    for (const std::string& path : files.List(""))
        if (path.ends_with(".json") && !path.starts_with("strings/"))
            use.Collect(files.ReadJson(path), path);

    std::vector<std::string> unsaid;
    for (const std::filesystem::path path : files.List("strings")) {
        const auto table = Subsystem<AssetStore>().Load<StringTable>(path);
        const std::string name = path.parent_path().filename();
        // There are two ways to be said: by table and key, or by the path of the voice file. An
        // entry Spotted1 of VantorPhrases would need "VantorPhrases/Spotted1" or
        // "sounds/voice/{lang}/Spotted1.ogg" as a whole text in some file.
        for (const auto& entry : table->entries)
            if (!table->speaker.empty() && !use.texts.contains(name + "/" + entry.first) &&
                !use.texts.contains("sounds/voice/{lang}/" + entry.first + ".ogg"))
                unsaid.push_back(name + "/" + entry.first);
    }
    EXPECT_THAT(unsaid, testing::IsEmpty());
}

// Recognises a list of his lines by its contents and not by its field name: all items must be
// strings that begin with "VantorPhrases/". An empty array is ruled out first, because all_of is
// true for it. A list of five such lines is reported, and one of six passes.
void CollectVantorsLists(const Json& json, const std::string& file, std::vector<std::string>& tooFew) {
    if (json.IsArray() && !json.Items().empty() &&
        std::ranges::all_of(
            json.Items(),
            [](const Json& item) { return item.IsString() && item.AsString().starts_with("VantorPhrases/"); }) &&
        json.Items().size() < 6)
        tooFew.push_back(file + ": " + json.Dump());
    if (json.IsArray())
        for (const Json& item : json.Items())
            CollectVantorsLists(item, file, tooFew);
    if (json.IsObject())
        for (const auto& [key, value] : json.Fields()) {
            // And a place where he works has something to say as he sets off and while he works.
            if ((key == "NpcPoint" || key == "NpcDistraction" || key == "DoorAnomaly") && value.IsObject())
                for (const char* list : {"startWorkPhrases", "workPhrases"})
                    if (!value.Find(list))
                        tooFew.push_back(fmt::format("{}: a {} without {}", file, key, list));
            // The walk goes on inside a place of work as well, so the lists found there are also
            // counted.
            CollectVantorsLists(value, file, tooFew);
        }
}

// He picks a line at random for each situation, and with fewer than six he soon repeats himself.
TEST_F(Content, VantorHasSixLinesOrMoreForEachSituation) {
    const auto& files = Subsystem<ContentFiles>();
    std::vector<std::string> tooFew;
    for (const std::string& path : files.List(""))
        if (path.ends_with(".json"))
            CollectVantorsLists(files.ReadJson(path), path, tooFew);
    EXPECT_THAT(tooFew, testing::IsEmpty());
}

// A sound that was made but that nothing plays is an event that the game forgot to voice. Spoken lines are looked
// for by their texts, above.
TEST_F(Content, EverySoundIsPlayedSomewhere) {
    const auto& files = Subsystem<ContentFiles>();
    ContentUse use;
    for (const std::string& path : files.List(""))
        if (path.ends_with(".json"))
            use.Collect(files.ReadJson(path), path);

    // Sounds may also be played from C++ code, which the JSON files do not show.
    const std::string sources = SourcesOfTheGame();
    std::vector<std::string> unplayed;
    // The path has to be a whole text in JSON or stand between quotes in the sources, so a longer
    // path that merely contains it does not count.
    for (const std::string& path : files.List("sounds"))
        if (!path.starts_with("sounds/voice/") && !use.texts.contains(path) &&
            sources.find('"' + path + '"') == std::string::npos)
            unplayed.push_back(path);
    EXPECT_THAT(unplayed, testing::IsEmpty());
}

// A mechanic that no level, template or behaviour uses is either dead code or a missing piece of the game. The
// lists come from the type registry and the ui folder, so whatever is added later is held to the same rule.
TEST_F(Content, EveryNodeActionAndPanelIsUsedByShippedContent) {
    const auto& files = Subsystem<ContentFiles>();
    ContentUse use;
    for (const std::string& path : files.List(""))
        if (path.ends_with(".json") && path != "project.json")
            use.Collect(files.ReadJson(path), path);

    const auto& types = GetRuntime().Types();
    std::vector<std::string> unused;
    // Types that cannot be created serve as bases and cannot appear in content, so they are passed
    // over, as is whatever counts as a FlowNode. Graph nodes are looked up by their keys,
    // behaviour nodes by "$type".
    for (const TypeInfo* type : types.DerivedFrom(typeid(Flow::BaseNode)))
        if (type->CanCreate() && !type->Is(typeid(Flow::FlowNode)) && !use.nodes.contains(type->Name()))
            unused.push_back("graph node " + type->Name());
    for (const TypeInfo* type : types.DerivedFrom(typeid(BehaviourNode)))
        if (type->CanCreate() && !use.types.contains(type->Name()))
            unused.push_back("behaviour node " + type->Name());

    // The game's own systems open some panels by their names.
    const std::string sources = SourcesOfTheGame();
    for (const std::string& path : files.List("ui")) {
        // Files that are not JSON and assets that are not templates both end as null here. A
        // template without a Canvas on its root is a part of some panel and is skipped too.
        const auto panel = path.ends_with(".json") ? Subsystem<AssetStore>().Load<Asset>(path).As<Template>() : nullptr;
        if (!panel || !panel->Root().GetComponent<Canvas>())
            continue;
        const std::string name = std::filesystem::path(path).stem();
        // A panel may be named by its path or by its bare file name, in another content file or in
        // quotes in the sources. For "ui/Shop.json" that would be the path itself or "Shop".
        if (!use.NamedOutside(path, path) && !use.NamedOutside(name, path) &&
            sources.find('"' + name + '"') == std::string::npos)
            unused.push_back("panel " + path);
    }
    EXPECT_THAT(unused, testing::IsEmpty());
}

} // namespace
} // namespace CodeBase::Testing
