#pragma once

#include "CodeBase/DataStorage/RuntimeValueRegistry.h"
#include "CodeBase/Gameplay/States/MainState.h"
#include "CodeBase/GameplayFeatures/FeatureState.h"
#include "Engine/UI/Text.h"
#include "Support/Bot.h"
#include "Support/GameTest.h"

namespace CodeBase::Testing {

/// A level on the difficulty at which Vantor leaves the player alone.
class MiniGameTest : public GameTest {
protected:
    void Play(const std::string& level) {
        Subsystem<Preferences>().SetString("DifficultyData", R"({"difficultyID": 0})");
        Subsystem<Preferences>().SetString("TutorialData", R"({"tutorialCompleted": true})");
        Boot(level);
        WaitForControl();
    }

    template <class State>
    static bool IsIn() {
        return static_cast<bool>(Service<Flow::IStateMachine>().CurrentState().As<State>());
    }

    void UseTouch() {
        Subsystem<Platform>().isMobile = true;
        bot = Bot(Bot::Controls::Touch);
    }

    void WaitForControl() {
        bot.WaitUntil("control", IsIn<Gameplay::MainState>, 60);
        bot.Wait(0.7f);
    }

    /// Clicks the thing that starts a mini-game, and waits for the camera to arrive.
    void Begin(const Bot::Target& start) {
        bot.Use(start);
        bot.WaitUntil("feature mode", IsIn<GameplayFeatures::FeatureState>, 1);
        bot.Wait(0.7f);
    }

    void Leave() {
        AskToLeave();
        WaitForControl();
    }

    void AskToLeave() {
        if (!Application::IsMobile())
            return bot.Pause();
        // With a spare finger, because the first may be in the middle of a drag.
        constexpr int Finger = 2;
        Subsystem<Devices>().SendTouch(Finger, Bot::ScreenPoint(*Shown("FeatureView", "Leave")));
        bot.Step();
        Subsystem<Devices>().LiftTouch(Finger);
        bot.Step(2);
    }

    /// Draws Vantor from his desk with the television, which leaves his computer and his code out.
    void CallHimFromHisDesk() {
        bot.WaitUntil("him at his desk", [] { return Find("Typing").IsActiveSelf(); }, 120);
        bot.Use("TelevisionSet");
        bot.WaitUntil("the computer to be left open", [] { return Flag("ComputerUnlocked"); }, 8);
    }

    static bool Flag(const std::string& key) {
        return Service<DataStorage::IRuntimeValueRegistry>().TryGetValue<bool>(key).value_or(false);
    }

    /// The message at the bottom of the screen, if one shows.
    static std::string Said() {
        const Ref<SceneObject> message = FindObject("MessageView/Toast/Message");
        return message && message->IsActiveInHierarchy() ? message->GetComponent<Text>()->GetText() : "";
    }

    /// An object in a panel or level that is showing; the playthrough and the level each have a copy of some panels.
    static Ref<SceneObject> Shown(std::string_view root, std::string_view path) {
        for (SceneObject* top : Subsystem<SceneManager>().Roots())
            if (const Ref<SceneObject> found = top->Name() == root ? top : top->Find(root);
                found && found->IsActiveInHierarchy())
                return found->Find(path);
        return {};
    }

    /// The first run of digits in a text that is showing.
    static std::string DigitsIn(std::string_view root, std::string_view path) {
        const Text& label = *Shown(root, path)->GetComponent<Text>();
        const std::string& text = label.GetText();
        const std::size_t first = text.find_first_of("0123456789");
        return label.IsActiveAndEnabled() && first != std::string::npos
                   ? text.substr(first, text.find_first_not_of("0123456789", first) - first)
                   : "";
    }

    std::string ReadCode(const Bot::Target& note) {
        Begin(note);
        std::string digits = DigitsIn("ReadingView", "Body");
        Leave();
        EXPECT_FALSE(Shown("ReadingView", "Body"));
        return digits;
    }

    Bot bot;
};

/// Played by mouse and keyboard, or by touch where the parameter is true.
class MouseOrTouchTest : public MiniGameTest, public ::testing::WithParamInterface<bool> {
protected:
    MouseOrTouchTest() {
        if (GetParam())
            UseTouch();
    }
};

} // namespace CodeBase::Testing
