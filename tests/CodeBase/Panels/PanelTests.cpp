/*
 * Puts single pieces of the interface on the screen and checks what they show and report while
 * languages, input and time change. The fixture adds a small string table in English and Russian,
 * and Show() loads a theme piece under the name "Piece", by which the helpers find it. A bot
 * clicks and drags, and Tap() presses pad buttons. The longest test instead loads the real reading
 * and message views and measures shipped notes against shipped subtitles.
 */
#include "CodeBase/GameplayFeatures/Reading/ReadingSystem.h"
#include "CodeBase/Utility/UiComponents.h"
#include "Engine/UI/Canvas.h"
#include "Support/Bot.h"
#include "Support/GameTest.h"

#include <regex>

namespace CodeBase::Testing {
namespace {

using namespace Utility;
using ::testing::ElementsAre;

struct Panels : GameTest {
    Panels() {
        Put("strings/Sample/Texts.json", R"({"$type": "StringTable", "entries": {
            "One": {"en": "One", "ru": "Один"}, "Two": {"en": "Two", "ru": "Два"},
            "Done": {"en": "Done: {progress}", "ru": "Готово: {progress}"}}})");
    }

    /// Puts a piece of the theme on the screen, as the object "Piece".
    void Show(const std::string& piece) {
        LoadObjects(R"([{"components": {"Canvas": {}}, "children": [{"name": "Piece", "template": "ui/theme/)" + piece +
                    R"(.json"}]}])");
        Step();
    }
    static std::string Shown() { return Find("Piece").GetComponentInChildren<Text>()->GetText(); }
    static Rect Area(std::string_view name) { return Find<RectTransform>(name).ScreenRect(); }
    void Tap(PadButton button) {
        // The press gets three frames to take effect before the next one follows.
        Subsystem<Devices>().Tap(button);
        Step(3);
    }

    Bot bot;
};

TEST_F(Panels, ATextKeepsItsArgumentsAcrossLanguages) {
    Show("Label");
    auto& text = Find<LocalizedText>("Piece");
    text.SetWrapper({"Sample", "Done"});
    text.SetArgument("progress", "40%", true);
    EXPECT_EQ(Shown(), "Done: 40%");
    // The argument was set once, before the switch; the label has to translate its text and put
    // the same 40% into it.
    LocalizationExtensions::SetLocaleByIndex(1);
    EXPECT_EQ(Shown(), "Готово: 40%");
    // A key that the table lacks is shown as table and key, which makes it easy to spot on the
    // screen.
    text.SetWrapper({"Sample", "Absent"});
    EXPECT_EQ(Shown(), "Sample/Absent");
}

TEST_F(Panels, ADropdownReportsOnlyThePlayersPicks) {
    Show("Dropdown");
    std::vector<int> picks;
    auto& dropdown = Find<LocalizedDropdown>("Piece");
    // Subscribed before Init, so a report made by Init itself would end up in the picks and fail
    // the test.
    dropdown.OnValueChanged.Subscribe(this, [&](int index) { picks.push_back(index); });
    dropdown.Init({{"Sample", "One"}, {"Sample", "Two"}}, 0);

    bot.ClickAt(Area("Piece").Center());
    bot.ClickAt(Area("List/Two").Center());
    LocalizationExtensions::SetLocaleByIndex(1);
    EXPECT_EQ(Shown(), "Два");

    // These four presses must leave the list closed and "Два" selected, so they add nothing to the
    // picks.
    for (const PadButton button : {PadButton::South, PadButton::South, PadButton::DpadUp, PadButton::East})
        Tap(button);
    EXPECT_FALSE(FindObject("List"));
    EXPECT_EQ(Shown(), "Два");
    for (const PadButton button : {PadButton::South, PadButton::DpadUp, PadButton::South})
        Tap(button);
    // The 1 comes from the click on "Two" and the 0 from the pad's move up to "One". Init, the
    // change of language and the first run of presses reported nothing.
    EXPECT_THAT(picks, ElementsAre(1, 0));
}

TEST_F(Panels, ASliderFollowsPointerAndPadWithinItsRange) {
    Show("Slider");
    auto& slider = Find<Slider>("Piece");
    // The range runs from 5 to 15, so the middle of the track stands for 10.
    slider.SetRange(15, 5);
    bot.ClickAt(Area("Track").Center());
    EXPECT_NEAR(slider.Value(), 10, 0.01f);
    // The pointer ends in the screen's far corner, well past the track, and the value has to stop
    // at 15.
    bot.Drag(Area("Handle").Center(), Screen::Size());
    EXPECT_EQ(slider.Value(), 15);
    Tap(PadButton::DpadLeft);
    Tap(PadButton::DpadLeft);
    // Two presses take 0.5 off, which is 0.25 each, or a fortieth of the range of 10.
    EXPECT_FLOAT_EQ(slider.Value(), 14.5f);
}

TEST_F(Panels, APercentageIsWholeAndWrittenAsTheLanguageWritesIt) {
    Boot("Empty");
    // The fraction is cut, not rounded: 0.999 stays at 99% until all is done, and 1.5 is capped at
    // 100%. As a float, 0.29 lies just below its written value, so a cut after multiplying in
    // double would give 28. Russian puts a no-break space before the sign, which keeps the two on
    // one line.
    for (const auto& [fraction, english, russian] : {std::tuple{0.0f, "0%", "0\u00a0%"},
                                                     {0.29f, "29%", "29\u00a0%"},
                                                     {0.999f, "99%", "99\u00a0%"},
                                                     {1.0f, "100%", "100\u00a0%"},
                                                     {1.5f, "100%", "100\u00a0%"}}) {
        LocalizationExtensions::SetLocaleByIndex(0);
        EXPECT_EQ(LocalizationExtensions::FormatPercent(fraction), english) << fraction;
        LocalizationExtensions::SetLocaleByIndex(1);
        EXPECT_EQ(LocalizationExtensions::FormatPercent(fraction), russian) << fraction;
    }
}

TEST_F(Panels, AToastGivesEachMessageItsFullGameTime) {
    Show("Toast");
    auto& toast = Find<ToastView>("Piece");
    toast.ShowMessage({"Sample", "One"}, 1);
    Run(0.8f);
    toast.ShowMessage({"Sample", "Two"}, 1);
    Run(0.8f);
    // The first message would have run out at 1.0, but the second began at 0.8 and has used 0.8 of
    // its second here. With time stopped, a second of frames must not use up the rest; 0.3 more
    // game time brings it to 1.1 and hides it.
    Time::SetScale(0);
    Run(1);
    EXPECT_TRUE(toast.IsShown());
    EXPECT_EQ(Find<Text>("Piece/Message").GetText(), "Two");
    Time::SetScale(1);
    Run(0.3f);
    EXPECT_FALSE(toast.IsShown());
}

// His subtitles come over whatever the player reads, so a note keeps above the tallest of them, in each language, on
// the desktop and on a phone's wider screen; a note longer than any that ships has smaller letters rather than lines
// lost.
TEST_F(Panels, ANoteIsReadWholeAboveTheSubtitles) {
    LoadObjects(R"([{"template": "ui/ReadingView.json"}, {"template": "ui/MessageView.json"}])");
    const auto& files = Subsystem<ContentFiles>();
    std::vector<std::pair<LocalizedString, LocalizedString>> notes;
    // Matches only where the description directly follows the name in the template, so the order
    // of those two keys matters.
    const std::regex note(R"re("noteName"\s*:\s*"Notes/(\w+)",\s*"noteDescription"\s*:\s*"Notes/(\w+)")re");
    for (const std::string& path : files.List("templates")) {
        const std::string text = files.Read(path);
        for (auto match = std::sregex_iterator(text.begin(), text.end(), note); match != std::sregex_iterator();
             ++match) {
            notes.emplace_back(LocalizedString("Notes", (*match)[1]), LocalizedString("Notes", (*match)[2]));
            notes.back().second.SetArgument("text", "4172"); // A lock's code, where the note has one.
        }
    }
    // Guards the loops below, which would pass without checking anything if the pattern stopped
    // matching.
    ASSERT_GE(notes.size(), 6);
    std::vector<LocalizedString> lines;
    // Each folder under strings is also the table's name. A key found in several files of a folder
    // is merely measured more than once.
    for (const std::string folder : {"VantorPhrases", "PlayerPhrases", "Dialogs", "Cutscenes"})
        for (const std::string& path : files.List("strings/" + folder))
            for (const auto& [key, text] : Subsystem<AssetStore>().Load<StringTable>(path)->entries)
                lines.emplace_back(folder, key);

    auto& view = Find<GameplayFeatures::ReadingView>("ReadingView");
    auto& toast = Find<ToastView>("MessageView");
    for (const auto& [screen, isMobile] : {std::pair{Vec2Int(1280, 720), false}, {{2400, 1080}, true}}) {
        Subsystem<Platform>().screenSize = screen;
        Subsystem<Platform>().isMobile = isMobile;
        for (const int language : {0, 1}) {
            LocalizationExtensions::SetLocaleByIndex(language);
            // A list reads longest with every line ticked off.
            const std::regex argument(R"(\{(\w+)\})");
            // The arguments are filled with text of the selected language, so this has to be
            // repeated after each switch. The code in "text" was set above and stays.
            for (const auto& [title, text] : notes) {
                const std::string bare = Subsystem<Localization>().Text(text.TableReference(), text.Key());
                for (auto match = std::sregex_iterator(bare.begin(), bare.end(), argument);
                     match != std::sregex_iterator(); ++match)
                    if ((*match)[1] != "text")
                        text.SetArgument((*match)[1], Subsystem<Localization>().Text("Notes", "ChoreDone"));
            }
            // The top edge of the tallest toast, in screen pixels with y growing upwards. A
            // duration of 100 keeps each toast up while its frame is laid out.
            float band = 0;
            for (const LocalizedString& line : lines) {
                toast.ShowMessage(line, 100, {"PlayerPhrases", "Vantor"});
                Step();
                band = std::max(band, Area("MessageView/Toast").max.y);
            }
            // Length is counted in bytes, which is good enough to compare texts of one language.
            std::string longest;
            for (const auto& [title, text] : notes)
                longest = std::max(longest, text.GetString(), [](auto& a, auto& b) { return a.size() < b.size(); });
            const LocalizedString tooLong("Sample", "Done");
            // The longest note twice over, with a blank line between, is longer than any shipped
            // one and has to be shrunk to fit.
            tooLong.SetArgument("progress", fmt::format("{0}\n\n{0}", longest));
            // Added after the arguments are filled and the longest note is found, and it must be
            // the last entry, since the size check below knows it by its place.
            notes.emplace_back(LocalizedString("Sample", "One"), tooLong);

            for (const auto& [title, text] : notes) {
                view.Set(title, text);
                Step();
                const std::string which = fmt::format("{} on {}x{} in {}", text.Key(), screen.x, screen.y,
                                                      Subsystem<Localization>().Selected().code);
                const Rect body = Area("ReadingView/Paper/Body");
                EXPECT_GE(body.min.y, band) << which;
                EXPECT_LE(Area("ReadingView/Paper").max.y, float(screen.y)) << which;
                // The body is measured in pixels; dividing by the screen's scale gives canvas
                // units, the same measure for both screens.
                const float size = Find<Text>("ReadingView/Paper/Body").FittedSize(body.Size() / Canvas::ScreenScale());
                // A shipped note keeps its letters, and the one that is too long still has readable ones.
                EXPECT_GE(size, &text == &notes.back().second ? 12 : 26) << which << " is made smaller";
            }
            // Taken out again, or the next language would treat it as a shipped note and double it
            // once more.
            notes.pop_back();
        }
    }
}

TEST_F(Panels, TheSafeAreaKeepsClearOfANotch) {
    // Set before the piece is shown, so that its first layout already has to keep to this area.
    const Rect safe{{160, 45}, {1280, 720}};
    Subsystem<Platform>().safeArea = safe;
    Show("SafeArea");
    EXPECT_EQ(Area("Piece"), safe);
}

} // namespace
} // namespace CodeBase::Testing
