#pragma once

#include "CodeBase/SceneManagement/SceneConfig.h"

namespace CodeBase::SceneManagement {

/// The scenes that the game knows.
class ISceneConfigs : public virtual Interface {
public:
    virtual SceneConfig& MainMenuScene() = 0;
    virtual GameplaySceneConfig& FirstGameplayScene() = 0;
    virtual SceneConfig& EmptyScene() = 0;
    virtual SceneConfig& GameplayCoreScene() = 0;
    virtual SceneConfig& CutsceneOneScene() = 0;
    virtual SceneConfig& GameOverCutscene() = 0;
    /// Every level, by the index that scene changers use.
    virtual std::vector<GameplaySceneConfig>& GameplayScenes() = 0;
};

struct SceneConfigsRepository : Asset {
    static void Describe(Type<SceneConfigsRepository>& type);

    SceneConfig mainMenuScene;
    SceneConfig emptyScene;
    SceneConfig cutsceneScene;
    SceneConfig gameOverCutscene;
    SceneConfig gameplayCoreScene;
    GameplaySceneConfig firstGameplayScene;
    std::vector<GameplaySceneConfig> gameplayScenes;
};

/// Serves its own copy of the repository, since loading a scene writes into its configuration.
class SceneConfigs : public ResourceManagement::LoadUnit, public virtual ISceneConfigs {
public:
    Task<> LoadAsync() override;

    SceneConfig& MainMenuScene() override { return Repository().mainMenuScene; }
    GameplaySceneConfig& FirstGameplayScene() override { return Repository().firstGameplayScene; }
    SceneConfig& EmptyScene() override { return Repository().emptyScene; }
    SceneConfig& GameplayCoreScene() override { return Repository().gameplayCoreScene; }
    SceneConfig& CutsceneOneScene() override { return Repository().cutsceneScene; }
    SceneConfig& GameOverCutscene() override { return Repository().gameOverCutscene; }
    std::vector<GameplaySceneConfig>& GameplayScenes() override { return Repository().gameplayScenes; }

private:
    SceneConfigsRepository& Repository() const { return *Ref(_repository.get()); }

    Owned<SceneConfigsRepository> _repository;
};

/// How this run was asked to begin.
struct StartOptions : virtual Object {
    /// The key of a scene to load in place of the main menu; empty for the menu.
    std::string scene;
    /// Set when that scene is a level: the first playthrough begins there.
    Ref<GameplaySceneConfig> level;
};

} // namespace CodeBase::SceneManagement
