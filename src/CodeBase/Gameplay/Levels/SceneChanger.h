#pragma once

#include "CodeBase/Flow/ComponentsRegistry.h"
#include "CodeBase/Flow/LifeCycle.h"
#include "CodeBase/Gameplay/Levels/GameplaySceneService.h"

namespace CodeBase::Gameplay {

/// A way into another level. It changes the level at most once.
class SceneChanger : public Flow::AutoRegisterBehaviour {
public:
    static void Describe(Type<SceneChanger>& type);

    void Init(ISceneLoader& sceneLoader) { _sceneLoader = sceneLoader; }
    void ChangeScene();

private:
    int sceneIndex = 0;
    int entranceID = -1;

    Ref<ISceneLoader> _sceneLoader;
    bool _isChanging = false;
};

/// Where the player appears.
class PlayerEntrancePoint : public Flow::AutoRegisterBehaviour {
public:
    static void Describe(Type<PlayerEntrancePoint>& type);

    int ID() const { return entranceID; }
    SceneObject& Transform() const { return Owner(); }

private:
    int entranceID = 0;
};

/// Connects a level's changers to the loader, and tells the level's listeners before it is replaced.
class GameplaySceneHandler : public Flow::Constructed {
public:
    GameplaySceneHandler(Flow::ComponentsRegistry& registry, GameplaySceneService& sceneService,
                         RefList<SceneManagement::ISceneUnloadListener> listeners)
        : _registry(registry), _sceneService(sceneService), _listeners(std::move(listeners)) {}

    void Construct() override;

private:
    void ActiveSceneUnload(const std::string& sceneName);

    Flow::ComponentsRegistry& _registry;
    GameplaySceneService& _sceneService;
    RefList<SceneManagement::ISceneUnloadListener> _listeners;
};

} // namespace CodeBase::Gameplay
