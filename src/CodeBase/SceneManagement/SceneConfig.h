#pragma once

#include "CodeBase/ResourceManagement/LoadUnit.h"
#include "Engine/Scene/Template.h"

#include <string>
#include <vector>

namespace CodeBase::SceneManagement {

using AssetReferenceScene = AssetRef<SceneAsset>;

/// What the two kinds of scene configuration share: one main scene that their load step brings in.
class LoadableScene : public ResourceManagement::LoadUnit {
public:
    /// Empty before the first load; kept after an unload. A level's is its id.
    const std::string& SceneName() const { return _sceneName; }
    /// The first root object of the loaded scene.
    Ref<SceneObject> RootTransform() const;
    /// Makes the loaded scene the one that receives new objects.
    Task<> SetSceneActiveAsync();

protected:
    Ref<Scene> _loadedScene;
    std::string _sceneName;
};

/// One scene to load.
class SceneConfig : public LoadableScene {
public:
    static void Describe(Type<SceneConfig>& type);

    SceneConfig() = default;
    explicit SceneConfig(AssetReferenceScene scene) : sceneReference(std::move(scene)) {}

    const AssetReferenceScene& SceneReference() const { return sceneReference; }
    void SetMode(LoadSceneMode mode) { _loadSceneMode = mode; }
    Task<> LoadAsync() override;
    Task<> UnloadAsync();

private:
    AssetReferenceScene sceneReference;

    LoadSceneMode _loadSceneMode = LoadSceneMode::Single;
};

/// One level: a logic scene and its environment scenes, loaded beside the gameplay core.
class GameplaySceneConfig : public LoadableScene {
public:
    static void Describe(Type<GameplaySceneConfig>& type);

    const AssetReferenceScene& Logic() const { return logic; }
    Task<> LoadAsync() override;
    Task<> UnloadAsync();

private:
    AssetReferenceScene logic;
    std::vector<AssetReferenceScene> environments;

    RefList<Scene> _loadedEnvironmentScenes;
};

} // namespace CodeBase::SceneManagement
