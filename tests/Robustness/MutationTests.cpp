/*
 * Damages content files and the saved store at random and checks that the game copes. Content may
 * load or raise a ContentError, while any other exception is a failure; a damaged store must still
 * let a playthrough start. MutateValue alters one value of well-formed JSON and MutateBytes alters
 * raw bytes, and both suites draw on the two. Failures print the round and the seed, so that a run
 * can be repeated.
 */
#include "CodeBase/SaveLoad/ISaveLoadService.h"
#include "Playthrough/Road/RoadTest.h"
#include "Support/ContentCheck.h"
#include "Support/GameTest.h"

#include <fstream>
#include <sstream>

namespace CodeBase::Testing {
namespace {

// Gives an index from 0 to count - 1, so count must be at least 1.
int Below(std::size_t count) {
    return Random::Range(0, static_cast<int>(count));
}

// Lists the value itself and then everything nested in it, so the list is never empty. The
// pointers lead into the tree and hold only until its structure changes.
void CollectValues(Json& json, std::vector<Json*>& values) {
    values.push_back(&json);
    if (json.IsArray())
        for (Json& item : json.Items())
            CollectValues(item, values);
    if (json.IsObject())
        for (auto& member : json.Fields())
            CollectValues(member.second, values);
}

/// Keeps the text well-formed, so that the damage gets past the parser.
std::string MutateValue(const std::string& text) {
    Json json = Json::Parse(text);
    std::vector<Json*> values;
    CollectValues(json, values);
    // Values of the wrong type, extreme numbers, odd texts and empty containers, and last a value
    // from elsewhere in the same document. The array holds copies, so a parent can be replaced by
    // its own child.
    const Json replacements[] = {{},
                                 true,
                                 -1,
                                 0,
                                 1e30,
                                 2'000'000'000,
                                 "",
                                 "..",
                                 ":",
                                 Json::Array{},
                                 Json::Members{},
                                 *values[Below(values.size())]};
    *values[Below(values.size())] = replacements[Below(std::size(replacements))];
    return json.Dump();
}

/// Most of the damage goes to the start of the file, where the formats keep their structure.
std::string MutateBytes(std::string bytes) {
    // Odd counts strike within the first 4000 bytes and even ones anywhere. Three changes thus
    // mean two near the start and one anywhere. The text must not be empty.
    for (int count = Random::Range(1, 5); count > 0; --count) {
        char& byte = bytes[Below(std::min<std::size_t>(bytes.size(), count % 2 ? 4000 : bytes.size()))];
        // A digit stays a digit, so a number in a text format remains readable but takes another
        // value.
        byte = static_cast<char>(std::isdigit(static_cast<unsigned char>(byte)) ? '0' + Below(10) : Below(256));
    }
    // One time in eight the end is cut off as well, possibly down to nothing.
    if (Below(8) == 0)
        bytes.resize(Below(bytes.size()));
    return bytes;
}

// The parameter is a content folder, whose files are listed and damaged.
class Mutations : public GameTest, public ::testing::WithParamInterface<const char*> {
protected:
    static constexpr int Rounds = 300;
    /// Larger files take long to load, so they get fewer rounds.
    static constexpr std::size_t LargeFile = 300'000;
    static constexpr int LargeRounds = 8;
};

TEST_P(Mutations, ADamagedFileLoadsOrGivesAClearError) {
    auto& files = Subsystem<ContentFiles>();
    std::vector<std::string> paths = files.List(GetParam());
    ASSERT_FALSE(paths.empty());
    std::vector<std::string> large;
    // Moves the large files to their own list while removing them from this one.
    std::erase_if(paths, [&](const std::string& path) {
        const bool isLarge = files.Read(path).size() > LargeFile;
        if (isLarge)
            large.push_back(path);
        return isLarge;
    });

    for (int round = 0; round < Rounds + (large.empty() ? 0 : LargeRounds); ++round) {
        // With both kinds present, rounds 0 to 299 take small files and 300 to 307 large ones. A
        // folder with only large files uses them throughout.
        const bool isLarge = paths.empty() || (round >= Rounds && !large.empty());
        const std::vector<std::string>& from = isLarge ? large : paths;
        const std::filesystem::path path = from[Below(from.size())];
        const std::string extension = path.extension();
        const std::string original = files.Read(path);
        // Each round has its own path, so nothing loaded in an earlier round can stand in for this
        // one. The extension is kept.
        const std::string damaged = fmt::format("damaged/{}{}", round, extension);
        // Three in four JSON files stay well-formed; the rest are damaged byte by byte, like the
        // other formats.
        files.Put(damaged, extension == ".json" && Below(4) > 0 ? MutateValue(original) : MutateBytes(original));
        try {
            LoadWhole(damaged);
        } catch (const ContentError&) { // NOLINT: a clear error is as good as a load
        } catch (const std::exception& error) {
            ADD_FAILURE() << path << ", round " << round << ", seed " << GetRuntime().Seed() << ": "
                          << ExceptionText(error);
        }
        files.Put(damaged, "");
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, Mutations,
                         ::testing::Values("scenes", "templates", "ui", "configs", "strings", "animations", "models",
                                           "pictures", "sounds", "behaviours", "cutscenes", "materials"),
                         [](const auto& info) { return info.param; });

/// Fills the store as a player would, then damages its file or one of the records in it.
class StoreMutations : public RoadTest {
protected:
    static constexpr int Rounds = 30;

    std::filesystem::path StoreFile() const { return SaveFolder() / Preferences::FileName; }

    // A quarter of the results have damaged bytes. If the store holds records, another quarter
    // have one value of the store replaced, and half have damage inside a record.
    static std::string Damage(const std::string& text) {
        if (Below(4) == 0)
            return MutateBytes(text);
        Json store = Json::Parse(text);
        std::vector<Json*> records;
        // Records are JSON kept as text within the store's JSON, so they have to be parsed on
        // their own for the damage to reach their fields.
        for (auto& member : store.Fields())
            if (member.second.IsString() && member.second.AsString().starts_with('{'))
                records.push_back(&member.second);
        if (records.empty() || Below(3) == 0)
            return MutateValue(text);
        Json& record = *records[Below(records.size())];
        record = MutateValue(record.AsString());
        return store.Dump();
    }
};

TEST_F(StoreMutations, ADamagedStoreStillOpensTheGame) {
    PlayFromMenu(Normal);
    bot.Use("YardDoor");
    AwaitLevel();
    bot.Pause();
    AwaitPanel("ToMainMenu");
    LeaveToMenu("ToMainMenu");
    // Every record that the game has read goes into the store, as changing it would put it there.
    auto& saves = Service<SaveLoad::ISaveLoadService>();
    // The outcome of each save is ignored, so a record that cannot be saved does not end the test.
    for (const char* key : {"InputSettings", "AudioData", "LanguageSettings", "DifficultyData", "GraphicsSettings"})
        FailureOf([&] { Await(saves.SaveSettingAsync(key)); });
    for (const char* key : {"DailyRewardData", "CollectiblesData", "TutorialData", "PersistentEndingData",
                            "ProgressSavedData", "UnlocksSavedData"})
        FailureOf([&] { Await(saves.SaveDataAsync(key)); });
    Reopen(); // The store is written as the game ends.
    const std::string original = (std::ostringstream() << std::ifstream(StoreFile()).rdbuf()).str();
    ASSERT_FALSE(original.empty());

    for (int round = 0; round < Rounds; ++round) {
        const std::string damaged = Damage(original);
        // The damage is written only after this, since the ending game writes its own store and
        // would overwrite it. The file is then opened anew, so that Boot works from the damaged
        // text.
        Reopen(round + 2);
        std::ofstream(StoreFile(), std::ios::binary | std::ios::trunc) << damaged;
        Subsystem<Preferences>().Open(SaveFolder());
        try {
            Boot();
            StartPlaying("Play");
        } catch (const std::exception& error) {
            ADD_FAILURE() << "round " << round << ", seed " << GetRuntime().Seed() << ": " << ExceptionText(error)
                          << "\nThe store: " << damaged;
        }
        TakeErrors(); // A damaged record is reported and replaced by the defaults.
    }
}

} // namespace
} // namespace CodeBase::Testing
