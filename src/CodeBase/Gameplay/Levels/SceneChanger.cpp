/*
 * Level changes start and are announced here. GameplaySceneHandler hands the loader to the
 * registered changers, and passes the unload event on to its listeners.
 */
#include "CodeBase/Gameplay/Levels/SceneChanger.h"

namespace CodeBase::Gameplay {

void SceneChanger::Describe(Type<SceneChanger>& type) {
    type.Base<AutoRegisterBehaviour>()
        .Field("sceneIndex", &SceneChanger::sceneIndex)
        .Field("entranceID", &SceneChanger::entranceID)
        .Method("ChangeScene", &SceneChanger::ChangeScene);
}

void SceneChanger::ChangeScene() {
    // The loader is tested first, so a call before Init does nothing and does not use up the one
    // change.
    if (_sceneLoader && !std::exchange(_isChanging, true))
        _sceneLoader->LoadScene(sceneIndex, entranceID);
}

void PlayerEntrancePoint::Describe(Type<PlayerEntrancePoint>& type) {
    type.Base<AutoRegisterBehaviour>().Field("entranceID", &PlayerEntrancePoint::entranceID);
}

void GameplaySceneHandler::Construct() {
    _sceneService.OnActiveSceneUnload.Subscribe(this, &GameplaySceneHandler::ActiveSceneUnload);
    // Changers must be in the registry by now, since this is where they get their loader.
    for (const Ref<SceneChanger>& changer : _registry.Get<SceneChanger>())
        changer->Init(_sceneService);
}

void GameplaySceneHandler::ActiveSceneUnload(const std::string& sceneName) {
    for (const auto& listener : _listeners)
        listener->OnActiveSceneUnload(sceneName);
}

} // namespace CodeBase::Gameplay
