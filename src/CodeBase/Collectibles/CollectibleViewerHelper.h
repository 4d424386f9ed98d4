#pragma once

#include "CodeBase/Collectibles/CollectibleService.h"

namespace CodeBase::Collectibles {

/// Stands the collectible selected in the gallery in front of the camera whose picture the gallery shows.
class CollectibleViewerHelper : public Component {
public:
    static void Describe(Type<CollectibleViewerHelper>& type);

    void Init(CollectibleService& service, ResourceManagement::ILoadingService& loadingService);
    /// Ignored while a model is loading.
    void SelectCollectible(const Ref<CollectibleConfig>& config);

private:
    void OnLateUpdate() override;
    Task<> LoadModel(Ref<CollectibleConfig> config);

    Ref<SceneObject> pivot;
    Ref<Camera> viewCamera;

    Ref<CollectibleService> _service;
    Ref<ResourceManagement::ILoadingService> _loadingService;
    std::unordered_map<Ref<CollectibleConfig>, Ref<CollectibleComponent>> _models;
    Ref<CollectibleComponent> _shown;
    Task<> _loading;
};

} // namespace CodeBase::Collectibles
