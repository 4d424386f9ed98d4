/*
 * Opens the whole game on the test engine and brings it to a point where a test can act. Opening
 * ties the store to the fixture's temporary folder and keeps the boot scene's name, which starting
 * then loads. Waiting runs the engine until the loading screen is inactive, and a failure on the
 * way is thrown as an error.
 */
#include "Support/GameTest.h"

#include "CodeBase/Bootstrap/Modules.h"
#include "CodeBase/CheatMenu/CheatService.h"
#include "CodeBase/Gameplay/Levels/CutsceneReadyHandler.h"
#include "CodeBase/SceneManagement/LoadingScreen.h"
#include "CodeBase/SceneManagement/SceneConfigs.h"

#include <fmt/ranges.h>

namespace CodeBase::Testing {

GameTest::GameTest(std::uint64_t seed) : EngineTest(seed) {
    Open();
}

GameTest::~GameTest() {
    RestartRuntime(); // The store is written at exit, while its folder still exists.
}

void GameTest::Open() {
    Subsystem<Preferences>().Open(_saves.Path());
    Subsystem<CheatMenu::CheatOptions>().enabled = false;
    _bootScene = Bootstrap::OpenGame(GetRuntime(), SourceFolder() / "content");
}

// The folder belongs to the fixture and not to the runtime, so it outlives the restart and the new
// runtime opens the same path.
void GameTest::Reopen(std::uint64_t seed) {
    RestartRuntime(seed);
    Open();
}

void GameTest::Start(const std::string& scene) {
    if (!playTutorial)
        Subsystem<Preferences>().SetString("TutorialData", R"({"tutorialCompleted":true})");
    Subsystem<SceneManagement::StartOptions>().scene = scene;
    Subsystem<SceneManager>().Load(_bootScene, LoadSceneMode::Single);
}

void GameTest::Boot(const std::string& scene) {
    Start(scene);
    WaitForLoading();
}

void GameTest::WaitForLoading() {
    const auto screen = FindComponent<SceneManagement::LoadingScreen>();
    // A failure also ends the wait, and it is checked before the timeout so that the error carries
    // the game's own reason.
    const bool ended = RunUntil([&] { return GetRuntime().Failure() || !screen->Owner().IsActiveSelf(); }, 30);
    if (const auto& failure = GetRuntime().Failure())
        throw Error("The game stopped: {}", *failure);
    if (!ended)
        throw Error("The loading screen stays up. Errors: {}", fmt::join(TakeErrors(), "\n"));
    if (!watchIntro)
        SkipIntro();
}

void GameTest::SkipIntro() {
    constexpr int FramesToStartPlay = 5;
    const Ref<SceneObject> skip = FindObject("CutsceneHud/Skip");
    // The missing handler is tested first, so `skip` is not dereferenced in a scene without a
    // cutscene.
    if (!FindComponent<Gameplay::CutsceneReadyHandler>() || !skip->IsActiveInHierarchy())
        return;
    skip->GetComponent<Button>()->Submit();
    Step(FramesToStartPlay);
    if (skip->IsActiveInHierarchy())
        throw Error("One press of Skip leaves the intro playing");
}

Container& GameTest::InnermostScope() {
    RefList<LifetimeScope> scopes = FindComponents<LifetimeScope>();
    // Taking the last scope relies on inner scopes being listed after outer ones.
    std::erase_if(scopes, [](const Ref<LifetimeScope>& scope) { return !scope->IsBuilt(); });
    if (scopes.empty())
        throw Error("No scope is built");
    return scopes.back()->GetContainer();
}

} // namespace CodeBase::Testing
