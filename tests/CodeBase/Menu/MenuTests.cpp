/*
 * Works the main menu, the settings screen and the link buttons by pointer, keyboard and gamepad,
 * and checks the services behind them. The base fixture clicks at points computed from a widget's
 * area on the screen, and the focus fixture steps from widget to widget as a player without a
 * pointer does. Each input is followed by a few frames, so the menu has reacted before the next
 * one. Two suites run twice, once for each of two kinds of device, and one of them also reopens
 * the game to see that the choices were kept.
 */
#include "CodeBase/OtherGames/OtherGames.h"
#include "CodeBase/Settings/Difficulty.h"
#include "CodeBase/Settings/SettingsViewViewProxy.h"
#include "Engine/Platform/Devices.h"
#include "Support/ClipListener.h"
#include "Support/GameTest.h"

namespace CodeBase::Testing {
namespace {

using namespace Settings;
using testing::ElementsAre;

class MenuTest : public GameTest {
protected:
    /// `across` runs from the object's left edge to its right one.
    void Click(SceneObject& object, float across = 0.5f) {
        // A failed ASSERT leaves this function but not the test, so the path in the message tells
        // which click did not happen.
        ASSERT_TRUE(object.IsActiveInHierarchy()) << object.Path();
        const Rect area = object.GetComponent<RectTransform>()->ScreenRect();
        // For an object from x = 100 to 300, an across of 0.5 gives 200 and 0.01 gives 102, always
        // at half the height.
        const Vec2 point = area.min + (area.max - area.min) * Vec2(across, 0.5f);
        if (Application::IsMobile()) {
            Subsystem<Devices>().SendTouch(0, point);
            Subsystem<Devices>().LiftTouch(0);
        } else {
            Subsystem<Devices>().MoveMouseTo(point);
            Subsystem<Devices>().Tap(MouseButton::Left);
        }
        Step(4);
    }
    void Click(std::string_view path, float across = 0.5f) { Click(Find(path), across); }

    // The option counts from zero among the entries of the list that the first click opens.
    void Choose(std::string_view dropdown, int option) {
        Click(dropdown);
        Click(*Find("DropdownList/List").Children().at(option));
    }

    static std::string TextOf(std::string_view path) { return Find(path).GetComponentInChildren<Text>()->GetText(); }
};

class MenuPointerTest : public MenuTest, public testing::WithParamInterface<bool> {};

TEST_P(MenuPointerTest, EverySettingTakesEffectAndIsKept) {
    Subsystem<Platform>().isMobile = GetParam();
    Boot();
    Click("ChooseDifficulty");
    EXPECT_EQ(TextOf("DifficultyChoice"), "Easy");
    Choose("DifficultyChoice", 3);
    EXPECT_THAT(TextOf("Acts/Description"), testing::HasSubstr("Two lives"));
    Click("BackToMain");

    Click("OpenSettings");
    // The way back to the main menu is hidden by default; tests that need it switch it on first.
    EXPECT_FALSE(Find("ToMainMenu").IsActiveSelf());
    EXPECT_EQ(Find<Slider>("MusicVolume").Value(), 0.5f);
    EXPECT_EQ(Find<Slider>("LookSpeed").Value(), 10);
    // Clicks just inside the ends of a slider must give the very ends: 0 for the music here and 15
    // for the look speed below.
    Click("MusicVolume", 0.01f);
    Click("SfxSwitch");
    Click("LookSpeed", 0.99f);
    Choose("QualityChoice", 0);
    Choose("LanguageChoice", 1);

    // Used twice, before and after the restart, so what is kept is held against the same values as
    // what took effect. The services are checked beside the widgets because a widget could show a
    // value that was not passed on.
    const auto expectChanged = [] {
        EXPECT_EQ(Service<IAudioService>().MusicVolume(), 0);
        EXPECT_TRUE(Service<IAudioService>().IsSfxMute());
        EXPECT_FALSE(Service<IAudioService>().IsMusicMute());
        EXPECT_EQ(Service<IInputSettingsService>().Sensitivity(), 15);
        EXPECT_EQ(Service<IDifficultyService>().SelectedDifficulty().DifficultyID(), 3);
        EXPECT_EQ(Find<Slider>("MusicVolume").Value(), 0);
        EXPECT_FALSE(Find<Toggle>("SfxSwitch").IsOn());
        EXPECT_EQ(TextOf("QualityChoice"), "Низкое качество");
        EXPECT_EQ(TextOf("LanguageChoice"), "Русский");
        EXPECT_EQ(TextOf("Play"), "Играть");
    };
    expectChanged();
    // From here on the values can only come from what was stored. The settings are opened again
    // before their widgets are checked.
    Reopen();
    Boot();
    Click("OpenSettings");
    expectChanged();
}

INSTANTIATE_TEST_SUITE_P(MouseAndTouch, MenuPointerTest, testing::Bool());

/// Works the menu with the keyboard alone, or with the gamepad alone.
class MenuFocusTest : public MenuTest, public testing::WithParamInterface<bool> {
protected:
    // The order is also the index into both tables in Give: Submit is 4, which is South on the pad
    // and Enter on the keyboard. A new command needs its place in all three.
    enum Command { Up, Down, Left, Right, Submit, Back };

    void Give(std::initializer_list<Command> commands) {
        using enum PadButton;
        constexpr PadButton Pad[] = {DpadUp, DpadDown, DpadLeft, DpadRight, South, East};
        constexpr Key Keys[] = {Key::UpArrow, Key::DownArrow, Key::LeftArrow, Key::RightArrow, Key::Enter, Key::Escape};
        for (const Command command : commands) {
            GetParam() ? Subsystem<Devices>().Tap(Pad[command]) : Subsystem<Devices>().Tap(Keys[command]);
            // Each command gets its own frames, so the focus has moved before the next one is
            // chosen.
            Step(4);
        }
    }

    /// Steps towards the widget as a player would: first to its row, then along it.
    void Reach(std::string_view path) {
        // A reference to the live focus, so each pass of the loop sees where the last step has
        // led.
        const Focus& focus = Subsystem<Focus>();
        const Rect goal = Find<RectTransform>(path).ScreenRect();
        // While no focus is shown, the first command serves to bring it up; Current() is read only
        // after that.
        if (!focus.IsShown())
            Give({Down});
        for (int steps = 0; &focus.Current()->Owner() != &Find(path); ++steps) {
            // Ends a walk that goes in circles or is stuck. An exception stops the whole test,
            // while an ASSERT would leave just this helper and let the commands go to the wrong
            // widget.
            if (steps == 12)
                throw Error("The focus stays at {} on its way to {}", focus.Current()->Owner().Path(), path);
            const Vec2 at = focus.Current()->Owner().GetComponent<RectTransform>()->ScreenRect().Center();
            // Screen y grows upwards. For a goal between y 100 and 140, a focus at 200 steps down
            // and one at 50 steps up; at 120 the row is right and x decides between left and
            // right.
            Give({at.y > goal.max.y ? Down : at.y < goal.min.y ? Up : at.x > goal.max.x ? Left : Right});
        }
    }

    void Work(std::string_view path, std::initializer_list<Command> commands = {Submit}) {
        Reach(path);
        Give(commands);
    }
};

TEST_P(MenuFocusTest, EveryMenuControlWorks) {
    Boot();
    Work("ChooseDifficulty");
    // Submit opens the list, three steps lead from the first entry to the fourth, and the second
    // Submit takes it, which is difficulty 3.
    Work("DifficultyChoice", {Submit, Down, Down, Down, Submit});
    EXPECT_EQ(Service<IDifficultyService>().SelectedDifficulty().DifficultyID(), 3);
    // Created after the first button was worked, so it counts from here on: BackToMain and Close
    // make the two, and OpenCollection between them must add none.
    const ClipListener back("sounds/sfx/UiBack.ogg");
    Work("BackToMain");
    ASSERT_TRUE(Find("MainButtons").IsActiveSelf());

    Work("OpenCollection");
    ASSERT_TRUE(Find("CollectiblesView").IsActiveSelf());
    Work("CollectiblesView/Window/Close");
    ASSERT_FALSE(Find("CollectiblesView").IsActiveSelf());
    EXPECT_EQ(back.times, 2) << "the two buttons that go back, and not the one that opens";

    // Every panel must also close by the back command alone, without its button.
    for (const auto& [button, panel] : {std::pair{"ChooseDifficulty", "Acts"},
                                        {"OpenCollection", "CollectiblesView"},
                                        {"OpenSettings", "SettingsView"}}) {
        Work(button);
        ASSERT_TRUE(Find(panel).IsActiveSelf()) << panel;
        Give({Back});
        ASSERT_FALSE(Find(panel).IsActiveSelf()) << panel;
    }

    // The reference turns empty when its object is destroyed, which shows that Play has left the
    // menu. After that there would be nothing to find by name.
    const Ref<SceneObject> menu = Find("MainButtons");
    Work("Play");
    Run(3);
    EXPECT_FALSE(menu);
}

TEST_P(MenuFocusTest, EverySettingsControlWorks) {
    Boot();
    auto& audio = Service<IAudioService>();
    auto& settings = Service<ISettingsViewProxy>();
    int exits = 0;
    settings.OnLoadMainMenu.Subscribe(this, [&] { ++exits; });
    // Shows the button that is worked further down; without it the focus could not reach
    // "ToMainMenu".
    settings.SetActiveMainMenuBtn(true);
    // Read beforehand because the check below is relative to it: two steps to the left take away
    // 0.1.
    const float sfxVolume = Find<Slider>("SfxVolume").Value();

    Work("OpenSettings");
    Work("MusicSwitch");
    EXPECT_TRUE(audio.IsMusicMute());
    // Each step is 0.05, so two lead from 0.5 to 0.6. The look speed goes from 10 to 11 in the
    // same way, by 0.5 a step.
    Work("MusicVolume", {Right, Right});
    EXPECT_NEAR(audio.MusicVolume(), 0.6f, 0.01f);
    Work("SfxVolume", {Left, Left});
    EXPECT_NEAR(audio.SfxVolume(), sfxVolume - 0.1f, 0.01f);
    Work("LookSpeed", {Right, Right});
    EXPECT_NEAR(Service<IInputSettingsService>().Sensitivity(), 11, 0.01f);
    // Back closes the list without taking the entry that was stepped to, so the quality stays 1.
    // It must not close the settings either, as the next line works the same dropdown.
    Work("QualityChoice", {Submit, Up, Back});
    EXPECT_EQ(Service<IGraphicsService>().SelectedGraphics(), 1);
    Work("QualityChoice", {Submit, Down, Submit});
    EXPECT_EQ(Service<IGraphicsService>().SelectedGraphics(), 2);
    Work("LanguageChoice", {Submit, Down, Submit});
    EXPECT_EQ(TextOf("Play"), "Играть");
    Work("ToMainMenu");
    EXPECT_EQ(exits, 1);

    // Sliders keep the sideways steps, so the switches beside them must be within reach from above and below.
    Reach("SfxVolume");
    // Down leaves the slider's row and Up returns to it on the switch, so Submit mutes the
    // effects.
    Give({Down, Up, Submit});
    EXPECT_TRUE(audio.IsSfxMute());
    Work("CloseSettings");
    EXPECT_FALSE(Find("SettingsView").IsActiveSelf());
}

INSTANTIATE_TEST_SUITE_P(KeyboardAndGamepad, MenuFocusTest, testing::Bool());

TEST_F(MenuTest, TheSettingsScreenReportsItsTwoExits) {
    Boot();
    auto& settings = Service<ISettingsViewProxy>();
    std::vector<std::string> calls;
    // Notes whether the screen was still shown at the moment of the event. The exit to the menu is
    // reported while it is open and leaves it open, so the close button can be clicked next;
    // closing is reported after it is hidden.
    const auto note = [&](const std::string& call) {
        calls.push_back(call + (Find("SettingsView").IsActiveSelf() ? " shown" : " hidden"));
    };
    settings.OnSettingsClose.Subscribe(this, [&] { note("close"); });
    settings.OnLoadMainMenu.Subscribe(this, [&] { note("menu"); });
    settings.SetActiveMainMenuBtn(true);
    Click("OpenSettings");
    Click("ToMainMenu");
    Click("CloseSettings");
    EXPECT_THAT(calls, ElementsAre("menu shown", "close hidden"));
}

TEST_F(MenuTest, LinksOpenTheirAddresses) {
    // Both files are stored before LoadObjects, since the view in the level refers to them. The
    // titles are translation keys: "Menu/Play" has to appear as "Play".
    Put("configs/Games.json", R"({"$type": "OtherGamesDatabase", "otherGames": [
        {"tittle": "Menu/Play", "url": "https://example.org/a"}, {"tittle": "Menu/Back", "url": "https://example.org/b"}]})");
    // The template is inactive, so the view has to switch its copies on; Click refuses an object
    // that is not active.
    Put("ui/GameLink.json", R"({"$type": "Template", "name": "GameLink", "template": "ui/theme/Button.json",
        "active": false, "components": {"GameLinkButton": {"label": ".", "icon": ".", "button": "."}}})");
    LoadObjects(R"([{"name": "Links", "components": {"Canvas": {}}, "children": [
        {"name": "Games", "template": "ui/theme/Column.json", "components": {"OtherGamesView": {
            "gameDatabase": "configs/Games.json", "otherGamesParent": ".", "gameLinkButtonPrefab": "ui/GameLink.json"}}},
        {"name": "Site", "template": "ui/theme/CloseButton.json",
         "components": {"CrossPromoButton": {"url": "https://example.org/c"}}}]}])");
    std::vector<std::string> opened;
    Subsystem<Platform>().OnOpenUrl.Subscribe(this, [&](const std::string& url) { opened.push_back(url); });
    Step(2);

    EXPECT_EQ(TextOf("Games"), "Play");
    // The second link is taken, so opening the first entry for every button would be noticed.
    Click(*Find("Games").Children().at(1));
    Click("Site");
    EXPECT_THAT(opened, ElementsAre("https://example.org/b", "https://example.org/c"));
}

} // namespace
} // namespace CodeBase::Testing
