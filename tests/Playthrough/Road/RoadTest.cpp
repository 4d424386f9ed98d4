/*
 * Drives the menus and waits on what the player would see, so that tests go on only when a panel,
 * a level or control is really there.
 */
#include "Playthrough/Road/RoadTest.h"

namespace CodeBase::Testing {

void RoadTest::PlayFromMenu(Difficulty difficulty) {
    Subsystem<Preferences>().SetString("TutorialData", R"({"tutorialCompleted": true})");
    Boot();
    bot.Press("ChooseDifficulty");
    bot.Press("DifficultyChoice");
    // The enum's value is the row in the list, Guest 0 to Hard 3, so both must keep the same
    // order.
    bot.Press(*Find("DropdownList/List").Children().at(difficulty));
    bot.Press("BackToMain");
    StartPlaying("Play");
}

void RoadTest::StartPlaying(const char* button) {
    bot.Press(button);
    AwaitLevel();
}

void RoadTest::AwaitLevel() {
    // The loading screen must be seen first: right after the press, loading may not have begun,
    // and waiting for its end could return at once.
    AwaitPanel("LoadingScreen");
    WaitForLoading();
    AwaitControl();
}

void RoadTest::LeaveToMenu(const char* button) {
    bot.Press(button);
    AwaitPanel("MainMenuView");
    WaitForLoading();
}

void RoadTest::AwaitControl() {
    const auto isFree = [] {
        return Service<Flow::IStateMachine>().CurrentState().As<Gameplay::MainState>() && Cursor::IsLocked();
    };
    bot.WaitUntil("the player to be in control", isFree, 90);
    bot.Wait(0.6f);
}

void RoadTest::AwaitPanel(const char* panel) {
    bot.WaitUntil(panel, [&] { return IsShown(panel); }, 60);
    bot.Step(2);
}

bool RoadTest::IsShown(const char* name) {
    const Ref<SceneObject> object = FindObject(name);
    return object && object->IsActiveInHierarchy();
}

} // namespace CodeBase::Testing
