#pragma once

#include "CodeBase/SceneManagement/LoadingScreen.h"
#include "CodeBase/SceneManagement/SceneConfigs.h"
#include "Engine/Tasks/TurnQueue.h"

namespace CodeBase::SceneManagement {

/// Changes scenes behind the loading screen. Each operation waits for those begun before it, and ends with the
/// time scale at 1.
class ISceneLoadService : public virtual Interface {
public:
    /// Empty while no level is loaded.
    virtual Ref<GameplaySceneConfig> CurrentGameplayScene() const = 0;
    /// Empty while no level is loaded.
    Ref<SceneObject> CurrentGameplaySceneRoot() const {
        const Ref<GameplaySceneConfig> level = CurrentGameplayScene();
        return level ? level->RootTransform() : nullptr;
    }

    virtual Task<> LoadMainMenuAsync() = 0;
    /// Leaves the loading screen up.
    virtual Task<> LoadGameplayCoreAsync() = 0;
    virtual Task<> UnloadCurrentGameplaySceneAsync() = 0;
    virtual Task<> LoadCutsceneAsync() = 0;
    virtual Task<> LoadSingleSceneAsync(Ref<SceneConfig> sceneConfig, bool manualHideLoadingScreen) = 0;
    /// Only levels are loaded beside another scene: this does nothing.
    Task<> LoadAdditiveSceneAsync(const Ref<SceneConfig>&, bool) { return {}; }
    virtual Task<> LoadAdditiveSceneAsync(Ref<GameplaySceneConfig> sceneConfig, bool manualHideLoadingScreen) = 0;
};

/// Told before the level it lives in is replaced.
class ISceneUnloadListener : public virtual Interface {
public:
    virtual void OnActiveSceneUnload(const std::string& sceneName) = 0;
};

class SceneLoadService : public virtual ISceneLoadService {
public:
    SceneLoadService(ResourceManagement::ILoadingService& loadingService, ISceneConfigs& sceneConfigs,
                     LoadingScreen& loadingScreen)
        : _loadingService(loadingService), _sceneConfigs(sceneConfigs), _loadingScreen(loadingScreen) {}

    Ref<GameplaySceneConfig> CurrentGameplayScene() const override { return _currentGameplayScene; }
    Task<> LoadMainMenuAsync() override { return LoadSingleSceneAsync(_sceneConfigs.MainMenuScene(), false); }
    Task<> LoadGameplayCoreAsync() override { return LoadSingleSceneAsync(_sceneConfigs.GameplayCoreScene(), true); }
    Task<> LoadCutsceneAsync() override { return LoadSingleSceneAsync(_sceneConfigs.CutsceneOneScene(), false); }
    Task<> LoadGameOverAsync() { return LoadSingleSceneAsync(_sceneConfigs.GameOverCutscene(), false); }
    Task<> UnloadCurrentGameplaySceneAsync() override;
    Task<> LoadSingleSceneAsync(Ref<SceneConfig> sceneConfig, bool manualHideLoadingScreen) override;
    Task<> LoadAdditiveSceneAsync(Ref<GameplaySceneConfig> sceneConfig, bool manualHideLoadingScreen) override;

private:
    Task<> UnloadLevel();
    Task<> Finish(bool manualHideLoadingScreen);

    ResourceManagement::ILoadingService& _loadingService;
    ISceneConfigs& _sceneConfigs;
    Ref<LoadingScreen> _loadingScreen;
    Ref<GameplaySceneConfig> _currentGameplayScene;
    Ref<SceneConfig> _currentSceneConfig;
    TurnQueue _queue;
};

} // namespace CodeBase::SceneManagement
