#pragma once

#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/Template.h"

#include <string>

namespace Engine::Testing {

/// Loads a content file as far as that goes without running it: a scene's or a template's objects are built,
/// with all their references, but not activated.
inline void LoadWhole(const std::string& path) {
    auto& store = Subsystem<AssetStore>();
    const Ref<Asset> asset = path.ends_with(".glb") ? Ref<Asset>(store.Load<Template>(path)) : store.Load<Asset>(path);
    if (const auto scene = asset.As<SceneAsset>())
        scene->Build();
    if (const auto object = asset.As<Template>())
        object->Root();
}

} // namespace Engine::Testing
