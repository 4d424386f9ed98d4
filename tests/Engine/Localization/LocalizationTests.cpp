/*
 * Checks how texts are picked by language, filled with arguments and tied to a speaker, using
 * string tables that each test writes into the folder whose name the keys begin with.
 */
#include "Engine/Localization/LocalizedString.h"
#include "Engine/Platform/Platform.h"
#include "Support/EngineTest.h"

namespace Engine::Testing {
namespace {

using Texts = EngineTest;

TEST_F(Texts, FollowTheLanguageWhichBeginsAsTheSystems) {
    RegisterLocalization(GetRuntime());
    Put("strings/Info/A.json", R"({"$type": "StringTable", "entries": {
        "Found": {"en": "Found {n} of {all} {", "ru": "Найдено {n}"}, "Half": {"en": "Only English"}}})");
    // Has to precede the setup below: it makes Russian, not the first entry, the language to begin
    // with.
    Subsystem<Platform>().language = "ru";
    auto& localization = Subsystem<Localization>();
    localization.SetLanguages({{"en", "English"}, {"ru", "Russian"}});
    int changes = 0;
    localization.OnLanguageChanged.Subscribe(this, [&] { ++changes; });

    const auto found = ReadValue<LocalizedString>(Json("Info/Found"));
    // The argument is set on a copy and seen through the original, so copies share their
    // arguments. Its value is not filled in again, though it looks like a placeholder.
    LocalizedString(found).SetArgument("n", "{n}");
    EXPECT_EQ(found.GetString(), "Найдено {n}");
    // An entry without Russian text gives its key, not the English text.
    EXPECT_EQ(localization.Text("Info", "Half"), "Info/Half");
    EXPECT_EQ(localization.PathInLanguage("voice/{lang}/A.ogg"), "voice/ru/A.ogg");

    LocalizedString(found).SetArgument("n", "2");
    localization.Select(0);
    localization.Select(0);
    EXPECT_EQ(found.GetString(), "Found 2 of {all} {");
    EXPECT_EQ(changes, 1);
}

TEST_F(Texts, KnowWhoSaysThemByTheirFile) {
    RegisterLocalization(GetRuntime());
    Put("strings/Lines/Said.json", R"({"$type": "StringTable", "speaker": "Vantor", "entries": {"Hi": {"en": "Hi"}}})");
    Put("strings/Lines/Shown.json", R"({"$type": "StringTable", "entries": {"Skip": {"en": "Skip"}}})");
    auto& localization = Subsystem<Localization>();
    // Both files feed the one table, but a speaker holds only for the entries of its own file.
    EXPECT_EQ(localization.Speaker("Lines", "Hi"), "Vantor");
    EXPECT_EQ(localization.Speaker("Lines", "Skip"), "");
    EXPECT_EQ(localization.Speaker("Lines", "Gone"), "");
    EXPECT_EQ(localization.Text("Lines", "Skip"), "Skip");
}

} // namespace
} // namespace Engine::Testing
