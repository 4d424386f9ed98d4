#include "Engine/Platform/Preferences.h"
#include "Support/EngineTest.h"

#include <fstream>

namespace Engine::Testing {
namespace {

namespace fs = std::filesystem;
using ::testing::Contains;
using ::testing::HasSubstr;

class Store : public EngineTest {
protected:
    ~Store() override { RestartRuntime(); }

    Preferences& Open() {
        RestartRuntime();
        Subsystem<Preferences>().Open(folder.Path());
        return Subsystem<Preferences>();
    }

    static std::string TextOf(const fs::path& path) {
        std::ifstream stream(path);
        return {std::istreambuf_iterator<char>(stream), {}};
    }

    TemporaryFolder folder;
    fs::path file = folder.Path() / Preferences::FileName;
};

TEST_F(Store, AChangeIsWrittenWithinASecondAndAtExitButAnUnchangedValueNever) {
    Preferences& store = Open();
    store.SetString("a", "{\"x\":1}");
    Run(1);
    EXPECT_EQ(TextOf(file), "{\"a\":\"{\\\"x\\\":1}\"}\n");

    fs::remove(file);
    store.SetString("a", "{\"x\":1}");
    Run(1);
    EXPECT_FALSE(fs::exists(file));

    store.SetString("b", "2");
    EXPECT_EQ(Open().GetString("b"), "2");
}

TEST_F(Store, AnUnreadableFileIsMovedAsideAndReported) {
    std::ofstream(file) << R"({"a": "1", "b": 2})";
    EXPECT_EQ(Open().GetString("a"), "");
    EXPECT_EQ(TextOf(file.string() + ".unreadable"), R"({"a": "1", "b": 2})");
    EXPECT_THAT(logLines, Contains(HasSubstr("The saved data cannot be read")));
}

TEST_F(Store, AFailedWriteWarnsLeavesTheOldFileAndIsTriedAgain) {
    std::ofstream(file) << R"({"a":"old"})";
    fs::create_directory(file.string() + ".tmp"); // Stops even the superuser.
    Open().SetString("a", "new");
    Run(1);
    EXPECT_EQ(TextOf(file), R"({"a":"old"})");
    EXPECT_THAT(logLines, Contains(HasSubstr("cannot be written")));

    fs::remove(file.string() + ".tmp");
    EXPECT_EQ(Open().GetString("a"), "new");
}

} // namespace
} // namespace Engine::Testing
