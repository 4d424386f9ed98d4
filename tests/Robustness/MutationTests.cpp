#include "Support/ContentCheck.h"
#include "Support/GameTest.h"

namespace CodeBase::Testing {
namespace {

int Below(std::size_t count) {
    return Random::Range(0, static_cast<int>(count));
}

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
    for (int count = Random::Range(1, 5); count > 0; --count) {
        char& byte = bytes[Below(std::min<std::size_t>(bytes.size(), count % 2 ? 4000 : bytes.size()))];
        byte = static_cast<char>(std::isdigit(static_cast<unsigned char>(byte)) ? '0' + Below(10) : Below(256));
    }
    if (Below(8) == 0)
        bytes.resize(Below(bytes.size()));
    return bytes;
}

class Mutations : public GameTest, public ::testing::WithParamInterface<const char*> {
protected:
    static constexpr int Rounds = 300;
    static constexpr std::size_t LargestFile = 300'000;
};

TEST_P(Mutations, ADamagedFileLoadsOrGivesAClearError) {
    auto& files = Subsystem<ContentFiles>();
    std::vector<std::string> paths = files.List(GetParam());
    std::erase_if(paths, [&](const std::string& path) { return files.Read(path).size() > LargestFile; });
    ASSERT_FALSE(paths.empty());

    for (int round = 0; round < Rounds; ++round) {
        const std::filesystem::path path = paths[Below(paths.size())];
        const std::string extension = path.extension();
        const std::string original = files.Read(path);
        const std::string damaged = fmt::format("damaged/{}{}", round, extension);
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
                                           "pictures", "sounds"),
                         [](const auto& info) { return info.param; });

} // namespace
} // namespace CodeBase::Testing
