/*
 * Plays the story parts of the game with a bot: intro, cutscenes, endings, dialog, chores list and
 * messages. Most tests boot the house level, start something, wait for the flow state to change
 * and then check that the player has control again. Some add a cutscene to the level by editing
 * its JSON, which has to happen before the boot. Frames are stepped through the bot, which also
 * lets a test watch the screen on every frame.
 */
#include "CodeBase/Cutscene/CutsceneStarter.h"
#include "CodeBase/DataStorage/RuntimeValueRegistry.h"
#include "CodeBase/Dialog/DialogSystem.h"
#include "CodeBase/Flow/Graph/Components.h"
#include "CodeBase/Flow/StateMachine.h"
#include "CodeBase/Gameplay/Endings/EndingSystem.h"
#include "CodeBase/GameplayFeatures/Reading/ReadingSystem.h"
#include "CodeBase/Messages/MessageSystem.h"
#include "CodeBase/Settings/LanguageService.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/UI/Text.h"
#include "Support/Bot.h"
#include "Support/GameTest.h"

#include <set>

namespace CodeBase::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

class StoryTest : public GameTest {
protected:
    static std::string State() { return Service<Flow::IStateMachine>().CurrentState()->TypeName(); }
    // Text left on a hidden object counts as not shown.
    static std::string Shown(const char* text) {
        return Find(text).IsActiveInHierarchy() ? Find<Text>(text).GetText() : "";
    }

    // The extra frames let the views follow the new state before they are checked.
    void WaitForState(const std::string& state, float seconds = 2) {
        bot.WaitUntil(state, [&] { return State() == state; }, seconds);
        bot.Step(3);
    }

    // Control means more than the state's name: the cursor is locked, the skip button is gone,
    // walking works and the camera is within 2 units of the player.
    void ExpectControl() {
        WaitForState("MainState");
        EXPECT_TRUE(Cursor::IsLocked());
        EXPECT_FALSE(Find("CutsceneHud/Skip").IsActiveInHierarchy());
        bot.WalkTo(Bot::Position() + Vec3(0, 0, -1));
        EXPECT_LT(glm::distance(Camera::Main()->Owner().Position(), Bot::Position()), 2);
    }

    /// Adds a cutscene to the level, whose graph starts it on a manual start and lights "Lamp" when it ends.
    void BootWithCutscene(const std::string& timeline) {
        // The level's own file is read, extended and put back, so the cutscene runs among the real
        // objects of the house. The graph has two chains: manual start to cutscene start, and
        // cutscene end to lighting the lamp.
        Json scene = Subsystem<ContentFiles>().ReadJson("scenes/4.House.json");
        scene["objects"].Append(
            Json::Parse(R"({"name": "Interlude", "template": "templates/cutscenes/CutsceneBase.json",
            "children": [{"name": "Lamp", "active": false}],
            "components": {"CutsceneStarter": {"cutscene": "cutscenes/Interlude.json"}, "ManualStartFlowComponent": {},
                "GraphComponent": {"nodes": {
                    "OnManualStartGraph": {"reference": ".", "children": "CutsceneStart"}, "CutsceneStart": {"reference": "."},
                    "OnCutsceneEnd": {"reference": ".", "children": "SetActiveObject"},
                    "SetActiveObject": {"reference": "Lamp", "setActive": true}}}}})"));
        Put("scenes/4.House.json", scene.Dump());
        Put("cutscenes/Interlude.json", timeline);
        Boot("4.House");
        // The object exists only after the boot, so the subscription has to follow it. Every end
        // is counted, which shows up a cutscene that ends twice.
        Find<Cutscene::CutsceneStarter>("Interlude").OnCutsceneEnded.Subscribe(this, [this] { ++ends; });
    }

    static void Begin(const char* object) { Find<Flow::ManualStartFlowComponent>(object).ManualStart(); }

    // One subtitle for 3 seconds; the waits in the tests are measured against this length.
    static constexpr const char* ThreeSeconds = R"({"$type": "Timeline", "tracks": [{"$type": "SubtitleTrack",
        "target": "CutsceneHud", "clips": [{"duration": 3, "subtitle": "Cutscenes/Intro1"}]}]})";

    Bot bot;
    int ends = 0;
};

TEST_F(StoryTest, TheIntroPlaysThroughAndHandsOver) {
    watchIntro = true;
    Boot("4.House");
    std::set<std::string> subtitles;
    std::map<std::string, std::string> speakers; // By line: the player's own has to read as the player's.
    // Each line is collected once however many frames it stays up, and the gaps add one empty
    // string: 4 + 1 = 5.
    bot.onFrame = [&] {
        const std::string line = Shown("CutsceneHud/Line");
        subtitles.insert(line);
        if (!line.empty())
            speakers[line] = Shown("CutsceneHud/Speaker");
    };
    WaitForState("MainState", 25);
    EXPECT_EQ(subtitles.size(), 5) << "four lines, and the gaps";
    for (const auto& [line, speaker] : speakers)
        EXPECT_EQ(speaker, line.starts_with("The whole street") ? "You" : "Vantor") << line;
    EXPECT_FALSE(Find("IntroCutscene/Actor").IsActiveInHierarchy());
    ExpectControl();
}

// Each press ends the intro's cutscene that plays, and the next one follows; what a cutscene must do on its end is
// still done. The pause controls skip too, and the level does not then pause.
TEST_F(StoryTest, EachPressEndsOneCutsceneOfTheIntro) {
    const std::pair<const char*, std::function<void()>> presses[] = {
        {"the skip button", [&] { bot.Press("CutsceneHud/Skip"); }},
        {"Escape, held a moment",
         [&] {
             // The key is held for ten frames, into the next cutscene, to show that one long press
             // does not skip that one too.
             Subsystem<Devices>().Send(Key::Escape, true);
             bot.Step(10);
             Subsystem<Devices>().Send(Key::Escape, false);
             bot.Step(3);
         }},
        {"the pad's start",
         [&] {
             Subsystem<Devices>().Tap(PadButton::Start);
             bot.Step(3);
         }},
        {"the pad's back",
         [&] {
             Subsystem<Devices>().Tap(PadButton::East);
             bot.Step(3);
         }},
    };
    for (const auto& [name, press] : presses) {
        SCOPED_TRACE(name);
        // Every way of pressing gets a freshly opened game, since the intro plays when the level
        // starts.
        Reopen();
        Json scene = Subsystem<ContentFiles>().ReadJson("scenes/4.House.json");
        scene["objects"].Append(Json::Parse(R"({"name": "Coda", "template": "templates/cutscenes/CutsceneBase.json",
            "children": [{"name": "Lamp", "active": false}],
            "components": {"CutsceneStarter": {"cutscene": "cutscenes/Coda.json",
                "onCutsceneEnded": [{"target": "Lamp", "call": "SetActive", "with": true}]}}})"));
        // The level's first object holds the list of cutscenes to play. Appended at its end, the
        // coda follows the intro, which gives the second press something to skip.
        scene["objects"].Items().front()["components"]["CutsceneReadyHandler"]["cutscenes"].Append("Coda");
        Put("scenes/4.House.json", scene.Dump());
        Put("cutscenes/Coda.json", ThreeSeconds);
        watchIntro = true;
        Boot("4.House");
        bool codaStarted = false;
        Find<Cutscene::CutsceneStarter>("Coda").OnCutsceneStarted.Subscribe(this, [&] { codaStarted = true; });
        bot.WaitUntil("the intro's first line", [] { return !Shown("CutsceneHud/Line").empty(); }, 5);
        press();
        bot.WaitUntil("the second cutscene", [&] { return codaStarted; }, 2);
        // The coda has started but its lamp is still off, so the first press ended only the
        // intro's cutscene.
        EXPECT_FALSE(Find("Coda/Lamp").IsActiveSelf());
        press();
        WaitForState("MainState");
        // The lamp is lit by the coda's end event, which has to fire for a skipped cutscene as
        // well.
        EXPECT_TRUE(Find("Coda/Lamp").IsActiveSelf());
        // A second passes first, so that a pause opened late by the same press would be noticed.
        bot.Wait(1);
        ExpectControl();
    }
}

TEST_F(StoryTest, ACutsceneHandsControlBackWhenItEndsOrIsSkipped) {
    BootWithCutscene(ThreeSeconds);
    for (const bool skip : {false, true}) {
        Begin("Interlude");
        WaitForState("CutsceneState");
        // Pausing must neither leave the cutscene nor stop it: the half second here and the 2.5
        // below make up its 3 seconds.
        bot.Pause();
        bot.Wait(0.5f);
        EXPECT_EQ(State(), "CutsceneState");
        EXPECT_THAT(Shown("CutsceneHud/Line"), StartsWith("Chat"));
        skip ? bot.Press("CutsceneHud/Skip") : bot.Wait(2.5f);
        bot.Step(5);
        // The level is not booted again between the passes, so the count goes on: 1 after the one
        // that played out, 2 after the skipped one.
        EXPECT_EQ(ends, skip ? 2 : 1);
        EXPECT_TRUE(Find("Interlude/Lamp").IsActiveSelf());
        ExpectControl();
    }
}

// A line of his from the level, still up when a cutscene begins, would run on over its first shots.
TEST_F(StoryTest, ACutsceneTakesTheScreenFromTheLevelsSubtitle) {
    BootWithCutscene(ThreeSeconds);
    WaitForState("MainState");
    // Shown for 10 seconds, the message would outlast this test, so only the cutscene can have
    // removed it.
    Service<Messages::IMessageSystem>().ShowMessage({"Info", "Spotted"}, 10);
    bot.Step(2);
    ASSERT_EQ(Shown("MessageView/Toast/Message"), "He sees you!");
    Begin("Interlude");
    WaitForState("CutsceneState");
    EXPECT_EQ(Shown("MessageView/Toast/Message"), "");
    EXPECT_THAT(Shown("CutsceneHud/Line"), StartsWith("Chat"));
}

TEST_F(StoryTest, ACutsceneStoppedWhileItLoadsEndsOnce) {
    BootWithCutscene(ThreeSeconds);
    Begin("Interlude");
    // No frame passes between start and stop, so the timeline is still loading. The 4 seconds that
    // follow are longer than the clip and would reveal a cutscene that started or ended late.
    Find<Cutscene::CutsceneStarter>("Interlude").Stop();
    bot.Wait(4);
    EXPECT_EQ(ends, 1);
    ExpectControl();
}

TEST_F(StoryTest, ABrokenTimelineIsLoggedAndDoesNotTrapThePlayer) {
    // The unknown track type makes loading fail. The end is still raised once, and that gives
    // control back.
    BootWithCutscene(R"({"$type": "Timeline", "tracks": [{"$type": "NoSuchTrack"}]})");
    Begin("Interlude");
    bot.Wait(0.5f);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("NoSuchTrack")));
    EXPECT_EQ(ends, 1);
    ExpectControl();
}

TEST_F(StoryTest, BothEndingsOfTheHouseLeadToTheirPanel) {
    for (const bool gameOver : {false, true}) {
        Reopen();
        Boot("4.House");
        // Losing goes through the ending system, winning through the manual start of the front
        // door's cutscene; both have to arrive at the same view.
        gameOver ? Service<Gameplay::EndingSystem>().LoadGameOverCutscene() : Begin("FrontDoorEnding");
        const Ref<Gameplay::EndingView> panel = FindComponent<Gameplay::EndingView>();
        bot.Wait(5);
        // After 5 seconds the ending's cutscene is still playing, so the panel must not be up yet.
        // Once it is, the state is still the cutscene's, but the cursor is free for the panel's
        // buttons.
        EXPECT_FALSE(panel->IsShown());
        bot.WaitUntil("the ending's panel", [&] { return panel->IsShown(); }, 15);
        EXPECT_EQ(State(), "CutsceneState");
        EXPECT_FALSE(Cursor::IsLocked());
    }
}

TEST_F(StoryTest, TheChoresListTicksOffWhatIsDoneInTheSelectedLanguage) {
    Boot("4.House");
    // The text is fetched anew on every call, so each check sees the current values and language.
    const auto list = [] { return Find<GameplayFeatures::ReadingComponent>("ChoresNote").Description().GetString(); };
    EXPECT_THAT(list(), HasSubstr("- Paint the fence\n"));
    // A brace left in the text would be a placeholder that nobody filled in.
    EXPECT_THAT(list(), Not(HasSubstr("{")));

    auto& values = Service<DataStorage::IRuntimeValueRegistry>();
    values.SetValue("PaintingDone", true);
    values.SetValue("BoxesDone", true);
    // The tick follows the current value: set back to false, the boxes are an open chore again.
    values.SetValue("BoxesDone", false);
    EXPECT_THAT(list(), HasSubstr("- Paint the fence — done!\n"));
    EXPECT_THAT(list(), HasSubstr("- Move the boxes in the basement\n"));
    EXPECT_THAT(list(), HasSubstr("- Wipe the kitchen\n"));

    Service<Settings::ILanguageService>().SetLocalAsync(1);
    bot.Step(2);
    // The painting was ticked off before the language changed, so its mark has to be translated
    // along with the chore.
    EXPECT_THAT(list(), HasSubstr("- Покрасить забор — сделано!\n"));
}

TEST_F(StoryTest, TheIntercomsDialogCanBeLeftBegunAgainAndFinished) {
    Boot("4.House");
    bot.Use("Intercom");
    WaitForState("DialogState");
    // Pausing leaves the dialog before its end. The second use must then begin at the first line
    // again, as the loop below expects all six.
    bot.Pause();
    ExpectControl();
    EXPECT_EQ(Shown("DialogView/Line"), "");

    bot.Use("Intercom");
    WaitForState("DialogState");
    for (int line = 0; line < 6; ++line) {
        EXPECT_EQ(State(), "DialogState");
        EXPECT_EQ(Shown("DialogView/Speaker"), line % 2 ? "Vantor" : "You");
        EXPECT_EQ(Find<AudioSource>("Intercom").IsPlaying(), line % 2 == 1);
        bot.Press("DialogView/Next");
        bot.Step(4);
    }
    ExpectControl();
    EXPECT_FALSE(Find<AudioSource>("Intercom").IsPlaying());
}

TEST_F(StoryTest, AnAnswerContinuesItsNodeWithItsIndex) {
    struct Question : virtual Dialog::IDialogNode {
        const Utility::LocalizedAudioClipWrapper& GetAudioClip() const override { return silence; }
        // Being the last node, it lets the answer close the dialog, so control can be checked
        // right after it.
        bool IsLast() const override { return true; }
        void Next(int index) override { answer = index; }

        Utility::LocalizedAudioClipWrapper silence;
        // Starts at -1, which is no valid index, so an answer that never came differs from the
        // first choice.
        int answer = -1;
    } question;

    Boot("4.House");
    auto& view = Service<Dialog::DialogViewProxy>().View();
    view.AddPlayerChoice({"Dialogs", "Intercom1"}, question);
    view.AddPlayerChoice({"Dialogs", "Intercom3"}, question);
    Service<Dialog::DialogSystem>().Show(question);
    WaitForState("DialogState");
    // The second button has to report index 1. Pressing the first would not tell a passed index
    // from a plain zero.
    bot.Press(*Find("DialogView/Answers").Children()[1]);
    EXPECT_EQ(question.answer, 1);
    ExpectControl();
    // The answers go with the dialog, or the next question would show them too.
    EXPECT_TRUE(Find("DialogView/Answers").Children().empty());
}

TEST_F(StoryTest, ACutsceneSceneTurnsWithinItsLimitsAndLeadsOnOnce) {
    Boot("GameOverCutscene");
    // Thirty frames of 400 pixels each way are 12000 in all, far beyond the limits, so the eyes
    // have to rest at the corner: -40 degrees of pitch and 60 of yaw.
    for (int frame = 0; frame < 30; ++frame) {
        Subsystem<Devices>().MoveMouseBy({400, 400});
        bot.Step();
    }
    EXPECT_LT(Angle(Find("Chair/Eyes").LocalRotation(), FromEuler({-40, 60, 0})), 0.5f);

    // Both inputs ask to end the scene, one right after the other; together they must lead to the
    // main menu a single time.
    bot.Press("CutsceneHud/Skip");
    bot.Pause();
    WaitForLoading();
    EXPECT_EQ(Subsystem<SceneManager>().ActiveScene().Name(), "MainMenu");
}

} // namespace
} // namespace CodeBase::Testing
