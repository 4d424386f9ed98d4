/*
 * Starts the game in a runtime of its own and lets a bot play it, collecting the duration of each
 * frame. The constructor prepares saves and content, and StartToMenu, LoadHouse and TakeControl
 * then have to run in that order before a walk or a wait is timed. Loading is rushed by a separate
 * bot with long steps, while the measured parts use the member bot. The shared stopwatch restarts
 * in the Devices phase and is read in the bot's frame callback.
 */
#include "Game.h"

#include "CodeBase/Bootstrap/Modules.h"
#include "Engine/Platform/Preferences.h"
#include "Engine/Platform/Window.h"
#include "Engine/Rendering/Graphics.h"

namespace Bench {
namespace {

/// From the guest room over both floors, ending in the room where Vantor works.
constexpr const char* Route[] = {"PatrolLandingSouth", "PatrolHall",    "PatrolLivingRoom",   "PatrolKitchen",
                                 "PatrolBackHall",     "PatrolBedroom", "PatrolLandingNorth", "PatrolStreamingRoom"};

bool IsShown(const char* path) {
    const Ref<SceneObject> object = FindObject(path);
    return object && object->IsActiveInHierarchy();
}

} // namespace

Game::Game(Drawing drawing) {
    _runtime.Logs().echo = false;
    // Hands logged errors to the runtime as failures, so a run with errors does not pass for a
    // good measurement.
    _runtime.Logs().OnLine.Subscribe(this, [this](LogLevel level, std::string_view line) {
        if (level >= LogLevel::Error)
            _runtime.Fail(std::string(line));
    });
    // Assigning a new Stopwatch restarts the clock, so a sample leaves out whatever happened
    // before this phase.
    _runtime.On(Phase::Devices).Subscribe(this, [this] { _frame = {}; });
    // Offscreen nothing waits for a display, and unfinished frames would pile up in the driver.
    _runtime.On(Phase::EndOfFrame).Subscribe(this, &Graphics::Finish);
    if (drawing == Drawing::On)
        _runtime.Add<Window>(WindowOptions{.title = "Off Air", .size = ScreenSize, .waitForDisplay = false});

    // The store lives in a temporary folder, so the player's own settings are neither read nor
    // changed. It is filled before the game opens.
    auto& store = Subsystem<Preferences>();
    store.Open(_saves.Path());
    store.SetString("TutorialData", R"({"tutorialCompleted": true})");
    store.SetString("DifficultyData", R"({"difficultyID": 0})"); // No capture may cut the route short.
    _bootScene = CodeBase::Bootstrap::OpenGame(_runtime, Testing::SourceFolder() / "content");
}

void Game::StartToMenu() {
    Subsystem<SceneManager>().Load(_bootScene, LoadSceneMode::Single);
    RushUntil("the menu", [] { return IsShown("Play") && !IsShown("LoadingScreen"); });
}

double Game::LoadHouse() {
    // Started before the press, so the time the bot takes to press Play counts as loading.
    const Stopwatch load;
    _bot.Press("Play");
    RushUntil("the house", [] { return FindObject("HouseVantor") && !IsShown("LoadingScreen"); });
    return load.Milliseconds();
}

void Game::TakeControl() {
    constexpr float VantorsStartDelay = 4;
    // The condition also acts: each time it is checked it presses Skip if that is showing. It
    // holds only when the cursor is locked and Skip is gone.
    _bot.WaitUntil("the opening cutscene to end", [this] {
        if (IsShown("CutsceneHud/Skip"))
            _bot.Press("CutsceneHud/Skip");
        return Cursor::IsLocked() && !IsShown("CutsceneHud/Skip");
    });
    _bot.Wait(VantorsStartDelay);
}

Samples Game::WalkRoute() {
    return TimeFrames([this] {
        for (const char* place : Route)
            _bot.WalkTo(place, 1);
    });
}

Samples Game::StandStill(float seconds) {
    return TimeFrames([&] { _bot.Wait(seconds); });
}

void Game::RushUntil(const std::string& what, const std::function<bool()>& condition) {
    CodeBase::Testing::Bot({}, Time::MaxFrame).WaitUntil(what, condition, 60);
}

Samples Game::TimeFrames(const std::function<void()>& play) {
    Samples frames;
    // The callback refers to the local list, so it must be removed before this method returns.
    // That also keeps frames between two measurements out of the samples.
    _bot.onFrame = [&] { frames.push_back(_frame.Milliseconds()); };
    play();
    _bot.onFrame = nullptr;
    return frames;
}

} // namespace Bench
