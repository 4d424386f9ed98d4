/*
 * Checks when the store writes its file and what it does with files it cannot fully read or
 * replace. Each test works in a temporary folder, and opening the store restarts the runtime
 * first. That makes the previous store write its pending changes, so reopening also stands for
 * leaving and starting the program again.
 */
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
    // This body runs before the members are destroyed, so the store's last write still finds its
    // folder.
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
    // Must stay below `folder`, because members are initialised in the order of their declaration.
    fs::path file = folder.Path() / Preferences::FileName;
};

TEST_F(Store, AChangeIsWrittenWithinASecondAndAtExitButAnUnchangedValueNever) {
    Preferences& store = Open();
    store.SetString("a", "{\"x\":1}");
    Run(1);
    EXPECT_EQ(TextOf(file), "{\"a\":\"{\\\"x\\\":1}\"}\n");

    // With the file gone, even a write of identical content would be noticed.
    fs::remove(file);
    store.SetString("a", "{\"x\":1}");
    Run(1);
    EXPECT_FALSE(fs::exists(file));

    store.SetString("b", "2");
    // No time passes between setting b and reopening, so only the write at exit can have saved it.
    EXPECT_EQ(Open().GetString("b"), "2");
}

TEST_F(Store, AnUnreadableFileIsMovedAsideAndReported) {
    // The first text breaks off, while the other two are valid JSON but not an object.
    for (const std::string text : {R"({"a": "1", "b": )", R"(["a", "1"])", R"("a")"}) {
        SCOPED_TRACE(text);
        // Clears the copy from the round before, so that the check below sees only this one.
        fs::remove(file.string() + ".unreadable");
        std::ofstream(file) << text;
        logLines.clear();
        EXPECT_EQ(Open().GetString("a"), "");
        EXPECT_FALSE(fs::exists(file));
        EXPECT_EQ(TextOf(file.string() + ".unreadable"), text);
        EXPECT_THAT(logLines, Contains(HasSubstr("The saved data cannot be read")));
    }
}

TEST_F(Store, OneDamagedValueIsDroppedAndTheOthersAreKept) {
    std::ofstream(file) << R"({"ProgressSavedData": "1", "GraphicsSettings": 0, "CollectiblesData": "1", "x": null})";
    Preferences& store = Open();
    EXPECT_EQ(store.GetString("ProgressSavedData"), "1");
    EXPECT_EQ(store.GetString("CollectiblesData"), "1");
    EXPECT_EQ(store.GetString("GraphicsSettings"), "");
    EXPECT_THAT(logLines, Contains(HasSubstr("\"GraphicsSettings\"")));
    EXPECT_THAT(logLines, Contains(HasSubstr("\"x\"")));
    EXPECT_FALSE(fs::exists(file.string() + ".unreadable"));

    store.SetString("GraphicsSettings", "{}");
    Run(1);
    // The new value is written with the two that were kept, and the null "x" is gone.
    EXPECT_EQ(TextOf(file), "{\"CollectiblesData\":\"1\",\"GraphicsSettings\":\"{}\",\"ProgressSavedData\":\"1\"}\n");
}

TEST_F(Store, AFailedWriteWarnsLeavesTheOldFileAndIsTriedAgain) {
    std::ofstream(file) << R"({"a":"old"})";
    // The directory occupies the name of the temporary file, so the write fails before the real
    // file is touched.
    fs::create_directory(file.string() + ".tmp"); // Stops even the superuser.
    Open().SetString("a", "new");
    Run(1);
    EXPECT_EQ(TextOf(file), R"({"a":"old"})");
    EXPECT_THAT(logLines, Contains(HasSubstr("cannot be written")));

    fs::remove(file.string() + ".tmp");
    // Reopening makes the old store try its unsaved value once more, now with success, and the new
    // store reads it back.
    EXPECT_EQ(Open().GetString("a"), "new");
}

} // namespace
} // namespace Engine::Testing
