/*
 * Loads and unloads the scenes that a configuration refers to, and remembers the loaded ones in
 * the configuration itself. The name is copied from the main scene after a load, so it outlives
 * the scene.
 */
#include "CodeBase/SceneManagement/SceneConfig.h"

namespace CodeBase::SceneManagement {

// Null before a load and for a scene without root objects.
Ref<SceneObject> LoadableScene::RootTransform() const {
    if (!_loadedScene || _loadedScene->Roots().empty())
        return nullptr;
    return _loadedScene->Roots().front().get();
}

Task<> LoadableScene::SetSceneActiveAsync() {
    // Dereferences the scene without a check, so a load must have finished first.
    Subsystem<SceneManager>().SetActiveScene(*_loadedScene);
    co_return;
}

void SceneConfig::Describe(Type<SceneConfig>& type) {
    type.Field("sceneReference", &SceneConfig::sceneReference);
}

Task<> SceneConfig::LoadAsync() {
    _loadedScene = co_await Subsystem<SceneManager>().LoadAsync(sceneReference.Path(), _loadSceneMode);
    _sceneName = _loadedScene->Name();
}

Task<> SceneConfig::UnloadAsync() {
    if (_loadedScene)
        co_await Subsystem<SceneManager>().UnloadAsync(_loadedScene);
    SetLoaded(false);
}

void GameplaySceneConfig::Describe(Type<GameplaySceneConfig>& type) {
    type.Field("logic", &GameplaySceneConfig::logic).Field("environments", &GameplaySceneConfig::environments);
}

Task<> GameplaySceneConfig::LoadAsync() {
    auto& scenes = Subsystem<SceneManager>();
    _loadedScene = co_await scenes.LoadAsync(logic.Path(), LoadSceneMode::Additive);
    // Starts from an empty list, so that a repeated load does not keep the scenes of the former
    // one.
    _loadedEnvironmentScenes.clear();
    // Environments load one after another, in their listed order; unset references are skipped.
    for (const AssetReferenceScene& environment : environments)
        if (environment)
            _loadedEnvironmentScenes.push_back(co_await scenes.LoadAsync(environment.Path(), LoadSceneMode::Additive));
    _sceneName = _loadedScene->Name();
}

Task<> GameplaySceneConfig::UnloadAsync() {
    // Empties the member before the first await, so the list is already clear while scenes unload.
    RefList<Scene> loaded = std::exchange(_loadedEnvironmentScenes, {});
    // The logic scene goes first: with environments A and B, the order is logic, A, B.
    loaded.insert(loaded.begin(), _loadedScene);
    for (const Ref<Scene>& scene : loaded)
        if (scene)
            co_await Subsystem<SceneManager>().UnloadAsync(scene);
    SetLoaded(false);
}

} // namespace CodeBase::SceneManagement
