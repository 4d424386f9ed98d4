/*
 * Checks that progress and settings come back as expected from the preferences, whatever text
 * those hold. The first test boots the game, marks endings, reopens it and reads the stored JSON.
 * The others use a SaveLoadService of their own, where a record has to be loaded under its key
 * before it can be saved.
 */
#include "CodeBase/Progress/ProgressService.h"
#include "CodeBase/SaveLoad/SaveLoadService.h"
#include "Support/GameTest.h"

namespace CodeBase::Testing {
namespace {

using namespace SaveLoad;
using Progress::IProgressService;
using ::testing::HasSubstr;
using Saves = GameTest;

struct Knobs : virtual ISettingsData {
    static void Describe(Type<Knobs>& type) { type.Field("level", &Knobs::level).Field("marks", &Knobs::marks); }
    std::string Key() const override { return "Knobs"; }

    float level = 0.1f;
    std::vector<int> marks{1};
};

TEST_F(Saves, ProgressSurvivesARestartAndEachEndingCountsOnce) {
    Boot("Empty");
    int changes = 0;
    Service<IProgressService>().OnProgressChanged.Subscribe(this, [&] { ++changes; });
    for (const int ending : {3, 1, 3})
        Service<IProgressService>().MarkLevelCompleted("4.House", ending);
    // The endings were 3, 1 and 3 again; the repeat raises no event, and the stored list is [3,1],
    // in order of completion.
    EXPECT_EQ(changes, 2);

    Reopen();
    Boot("Empty");
    EXPECT_EQ(Subsystem<Preferences>().GetString("ProgressSavedData"),
              R"({"levels":[{"levelId":"4.House","completedEndings":[3,1]}],"Key":"ProgressSavedData"})");
    const auto& progress = Service<IProgressService>();
    EXPECT_TRUE(progress.IsLevelCompletedWithEnding("4.House", 1));
    EXPECT_FALSE(progress.IsLevelCompletedWithEnding("4.House", 2));
    EXPECT_FALSE(progress.IsLevelCompleted("Yard"));
}

TEST_F(Saves, WhateverIsStoredARecordLoads) {
    const std::string defaults = R"({"level":0.1,"marks":[1],"Key":"Knobs"})";
    const struct {
        const char* stored;
        std::string saved;
        std::size_t errors;
    } cases[] = {
        {"", defaults, 0},
        {"null", defaults, 0},
        {R"({"marks":null,"extra":1,"Key":"Other"})", defaults, 0},
        {R"({"level":2})", R"({"level":2.0,"marks":[1],"Key":"Knobs"})", 0},
        {"{", defaults, 1},
        {R"({"level":2,"marks":"many"})", defaults, 1},
        {R"({"level":1e300})", defaults, 1},
    };
    // Null or absent fields keep their defaults, while unknown fields and a foreign Key are gone
    // after saving. One unreadable field rejects the whole record: with "marks":"many" the valid
    // level 2 goes back to 0.1 too. 1e300 is valid JSON but does not fit a float.
    for (const auto& [stored, saved, errors] : cases) {
        SaveLoadService service;
        Subsystem<Preferences>().SetString("Knobs", stored);
        Await(service.LoadSettingsAsync<Knobs>("Knobs"));
        Await(service.SaveSettingAsync("Knobs"));
        EXPECT_EQ(Subsystem<Preferences>().GetString("Knobs"), saved) << stored;
        EXPECT_EQ(TakeErrors().size(), errors) << stored;
    }
}

TEST_F(Saves, ClearingKeepsOnlyTheSettings) {
    SaveLoadService service;
    Await(service.LoadSettingsAsync<Knobs>("Knobs"))->level = 1;
    Await(service.LoadDataAsync<Progress::ProgressSavedData>("ProgressSavedData"));
    Await(service.SaveDataAsync("ProgressSavedData"));
    service.ClearData();
    // No call above saves Knobs by name, yet its edited level has to be in the store once the data
    // is cleared.
    EXPECT_THAT(Subsystem<Preferences>().GetString("Knobs"), HasSubstr("\"level\":1.0"));
    EXPECT_EQ(Subsystem<Preferences>().GetString("ProgressSavedData"), "");
    EXPECT_THAT(FailureOf([&] { Await(service.SaveDataAsync("ProgressSavedData")); }), HasSubstr("not been loaded"));
}

} // namespace
} // namespace CodeBase::Testing
