/*
 * Runs scene changes one at a time, each holding a turn in the queue from start to end. A change
 * covers the screen, unloads or loads scenes, records what is current and then finishes in one
 * shared step.
 */
#include "CodeBase/SceneManagement/SceneLoadService.h"

#include "CodeBase/Utility/Log.h"

namespace CodeBase::SceneManagement {

Task<> SceneLoadService::LoadSingleSceneAsync(Ref<SceneConfig> sceneConfig, bool manualHideLoadingScreen) {
    const TurnQueue::Turn turn(_queue);
    co_await turn.Comes();
    co_await _loadingScreen->ShowAsync();
    Utility::Log::SceneLoading.D("Loading single scene: " + sceneConfig->SceneName());
    // The level goes before the scene it was loaded beside.
    co_await UnloadLevel();
    if (_currentSceneConfig)
        co_await _currentSceneConfig->UnloadAsync();
    // Cleared before the new load, so a load that throws leaves no unloaded scene recorded as
    // current.
    _currentSceneConfig = nullptr;
    Subsystem<AssetStore>().ReleaseUnused();

    sceneConfig->SetMode(LoadSceneMode::Single);
    co_await _loadingService.LoadAsync(sceneConfig);
    _currentSceneConfig = sceneConfig;
    co_await Finish(manualHideLoadingScreen);
}

Task<> SceneLoadService::LoadAdditiveSceneAsync(Ref<GameplaySceneConfig> sceneConfig, bool manualHideLoadingScreen) {
    const TurnQueue::Turn turn(_queue);
    co_await turn.Comes();
    co_await _loadingScreen->ShowAsync();
    Utility::Log::SceneLoading.D("Loading additive scene: " + sceneConfig->SceneName());
    co_await _loadingService.LoadAsync(sceneConfig);
    co_await sceneConfig->SetSceneActiveAsync();
    // Recorded only once the level is loaded and active.
    _currentGameplayScene = sceneConfig;
    co_await Finish(manualHideLoadingScreen);
}

Task<> SceneLoadService::UnloadCurrentGameplaySceneAsync() {
    const TurnQueue::Turn turn(_queue);
    co_await turn.Comes();
    // Tested after the wait, because an earlier operation in the queue may have loaded or removed
    // the level.
    if (!_currentGameplayScene)
        co_return;
    co_await _loadingScreen->ShowAsync();
    co_await UnloadLevel();
    co_await Finish(false);
}

// Takes no turn itself: its callers already hold one.
Task<> SceneLoadService::UnloadLevel() {
    if (_currentGameplayScene)
        co_await _currentGameplayScene->UnloadAsync();
    _currentGameplayScene = nullptr;
}

// With `manualHideLoadingScreen` the screen stays up for the caller to hide, but the time scale is
// reset all the same.
Task<> SceneLoadService::Finish(bool manualHideLoadingScreen) {
    if (!manualHideLoadingScreen)
        co_await _loadingScreen->HideAsync();
    Time::SetScale(1);
}

} // namespace CodeBase::SceneManagement
