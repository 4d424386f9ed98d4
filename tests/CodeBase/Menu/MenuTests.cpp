#include "CodeBase/OtherGames/OtherGames.h"
#include "CodeBase/Settings/Difficulty.h"
#include "CodeBase/Settings/SettingsViewViewProxy.h"
#include "Engine/Platform/Devices.h"
#include "Support/GameTest.h"

namespace CodeBase::Testing {
namespace {

using namespace Settings;
using testing::ElementsAre;

class MenuTest : public GameTest {
protected:
    /// `across` runs from the object's left edge to its right one.
    void Click(SceneObject& object, float across = 0.5f) {
        ASSERT_TRUE(object.IsActiveInHierarchy()) << object.Path();
        const Rect area = object.GetComponent<RectTransform>()->ScreenRect();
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

    void Choose(std::string_view dropdown, int option) {
        Click(dropdown);
        Click(*Find("DropdownList/List").Children().at(option));
    }

    template <class Button>
    void Press(std::initializer_list<Button> buttons) {
        for (const Button button : buttons) {
            Subsystem<Devices>().Tap(button);
            Step(4);
        }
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
    EXPECT_FALSE(Find("ToMainMenu").IsActiveSelf());
    EXPECT_EQ(Find<Slider>("MusicVolume").Value(), 0.5f);
    EXPECT_EQ(Find<Slider>("LookSpeed").Value(), 10);
    Click("MusicVolume", 0.01f);
    Click("SfxSwitch");
    Click("LookSpeed", 0.99f);
    Choose("QualityChoice", 0);
    Choose("LanguageChoice", 1);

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
    Reopen();
    Boot();
    Click("OpenSettings");
    expectChanged();
}

INSTANTIATE_TEST_SUITE_P(MouseAndTouch, MenuPointerTest, testing::Bool());

TEST_F(MenuTest, KeysAndPadWorkTheControls) {
    Boot();
    Press({Key::DownArrow, Key::DownArrow, Key::Enter});
    ASSERT_TRUE(Find("Acts").IsActiveSelf());
    Press({Key::Escape});
    ASSERT_TRUE(Find("MainButtons").IsActiveSelf());

    using enum PadButton;
    Press({DpadDown, DpadDown, DpadDown, DpadDown, South});
    ASSERT_TRUE(Find("SettingsView").IsActiveSelf());
    Press({South, DpadRight, DpadRight});
    EXPECT_TRUE(Service<IAudioService>().IsMusicMute());
    EXPECT_GT(Service<IAudioService>().MusicVolume(), 0.5f);
    Press({DpadDown, DpadDown, DpadDown, South, DpadDown, South});
    EXPECT_EQ(Service<IGraphicsService>().SelectedGraphics(), 2);
    Press({East});
    EXPECT_FALSE(Find("SettingsView").IsActiveSelf());
}

TEST_F(MenuTest, TheSettingsScreenReportsItsTwoExits) {
    Boot();
    auto& settings = Service<ISettingsViewProxy>();
    std::vector<std::string> calls;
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
    Put("configs/Games.json", R"({"$type": "OtherGamesDatabase", "otherGames": [
        {"tittle": "Menu/Play", "url": "https://example.org/a"}, {"tittle": "Menu/Back", "url": "https://example.org/b"}]})");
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
    Click(*Find("Games").Children().at(1));
    Click("Site");
    EXPECT_THAT(opened, ElementsAre("https://example.org/b", "https://example.org/c"));
}

} // namespace
} // namespace CodeBase::Testing
