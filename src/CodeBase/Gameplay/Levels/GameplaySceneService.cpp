/*
 * Swaps one level for another: announce the unload, unload, free assets, load, then build the new
 * scope. LoadScene picks the level by index, and LoadSceneAsync wraps the swap so that errors stop
 * at the runtime. The entrance is stored beforehand, ready for the new level to collect.
 */
#include "CodeBase/Gameplay/Levels/GameplaySceneService.h"

#include "CodeBase/Gameplay/Scopes/GameplayCoreScope.h"
#include "CodeBase/Gameplay/Scopes/GameplaySceneScope.h"

namespace CodeBase::Gameplay {

using SceneManagement::GameplaySceneConfig;

void GameplaySceneService::LoadScene(int sceneIndex, int entranceID) {
    auto& levels = _sceneConfigs.GameplayScenes();
    // With three levels, 0 to 2 pass. This error goes straight to the caller, unlike those from
    // the load itself.
    if (sceneIndex < 0 || sceneIndex >= std::ssize(levels))
        throw Error("There is no level with the index {}", sceneIndex);
    _entranceID = entranceID;
    LoadSceneAsync(levels[sceneIndex]);
}

Task<> GameplaySceneService::LoadSceneAsync(Ref<GameplaySceneConfig> sceneConfig) {
    // LoadScene does not await this task, so a failure has to be handled here.
    try {
        co_await ReplaceLevel(sceneConfig);
    } catch (const std::exception& exception) {
        Runtime::Current().Fail(exception.what());
    }
}

Task<> GameplaySceneService::ReplaceLevel(Ref<GameplaySceneConfig> sceneConfig) {
    _mobileInput.Hide();
    if (const auto current = _sceneLoadService.CurrentGameplayScene()) {
        // Raised while the old level is still loaded, so listeners can still use its objects. The
        // first load has no current level and skips this.
        OnActiveSceneUnload(current->SceneName());
        co_await _sceneLoadService.UnloadCurrentGameplaySceneAsync();
    }
    Subsystem<AssetStore>().ReleaseUnused();
    co_await _sceneLoadService.LoadAdditiveSceneAsync(sceneConfig, true);

    const auto scope = FindComponent<GameplaySceneScope>();
    if (!scope)
        throw Error("The level {} has no GameplaySceneScope", sceneConfig->SceneName());
    // Must stay a named variable: it has to live until Build has run, and a temporary would be
    // gone before that.
    const LifetimeScope::ParentOverride parent(*FindComponent<GameplayCoreScope>());
    scope->Build();
}

} // namespace CodeBase::Gameplay
