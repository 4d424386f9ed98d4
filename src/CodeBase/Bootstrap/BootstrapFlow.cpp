/*
 * Sets the frame rate, waits for localization and the root services, and then chooses the first
 * scene. With no scene in the start options it loads the main menu; a known level goes through the
 * gameplay core, and another scene is loaded on its own.
 */
#include "CodeBase/Bootstrap/BootstrapFlow.h"

#include "CodeBase/Utility/Localization.h"
#include "Engine/Platform/Platform.h"

namespace CodeBase::Bootstrap {

using namespace SceneManagement;

void BootstrapFlow::Start() {
    constexpr int Fallback = 60;
    const RefreshRate rate = Subsystem<Platform>().refreshRate;
    // Integer division rounds down: 60000/1001 gives 59. A zero denominator gives 0, which selects
    // the fallback below.
    const int framesPerSecond = rate.denominator > 0 ? rate.numerator / rate.denominator : 0;
    Application::SetTargetFrameRate(framesPerSecond > 0 ? framesPerSecond : Fallback);
    ScopeFlow::Start();
}

Task<> BootstrapFlow::PrepareSystems() {
    co_await Utility::LocalizationExtensions::AwaitInitialization();
    co_await LoadAndConstruct();

    const std::string scene = Subsystem<StartOptions>().scene;
    if (scene.empty()) {
        co_await _sceneLoadService.LoadMainMenuAsync();
        co_return;
    }
    const std::string path = Subsystem<ContentFiles>().PathOf(scene);
    for (GameplaySceneConfig& level : _sceneConfigs.GameplayScenes()) {
        // Levels are compared by content path, since the option's text need not be written as the
        // level's own reference is.
        if (level.Logic().Path() == path) {
            // The level is stored before the gameplay core starts to load, so that it can be read
            // from there.
            Subsystem<StartOptions>().level = level;
            co_await _sceneLoadService.LoadGameplayCoreAsync();
            co_return;
        }
    }
    _startScene = SceneConfig(AssetReferenceScene(scene));
    co_await _sceneLoadService.LoadSingleSceneAsync(_startScene, false);
}

} // namespace CodeBase::Bootstrap
