#include "CodeBase/Collectibles/CollectibleViewerHelper.h"

namespace CodeBase::Collectibles {

void CollectibleViewerHelper::Describe(Type<CollectibleViewerHelper>& type) {
    type.Base<Component>()
        .Field("pivot", &CollectibleViewerHelper::pivot)
        .Field("viewCamera", &CollectibleViewerHelper::viewCamera)
        .Inject(&CollectibleViewerHelper::Init);
}

void CollectibleViewerHelper::Init(CollectibleService& service, ResourceManagement::ILoadingService& loadingService) {
    _service = service;
    _loadingService = loadingService;
    service.ViewSwipeHandler().Construct(viewCamera, pivot);
    service.OnConfigSelected.Subscribe(this, &CollectibleViewerHelper::SelectCollectible);
    // Through the gallery, which outlives this viewer: its name and description must be those of the model.
    service.View().SelectFirst();
}

void CollectibleViewerHelper::SelectCollectible(const Ref<CollectibleConfig>& config) {
    if (!config || !_loading.IsDone())
        return;
    if (_shown)
        _shown->SetActive(false);
    _service->ViewSwipeHandler().ResetRotation();
    _shown = _models[config];
    if (_shown)
        _shown->SetActive(true);
    else
        _loading = LoadModel(config);
}

Task<> CollectibleViewerHelper::LoadModel(Ref<CollectibleConfig> config) {
    co_await _loadingService->LoadAsync(config);
    _shown = _models[config] = Instantiate(*config->Prefab(), pivot.Get());
    _shown->SetActive(true);
}

// The camera draws only while somebody can see its picture.
void CollectibleViewerHelper::OnLateUpdate() {
    viewCamera->SetEnabled(_service && _service->View().IsShown());
}

} // namespace CodeBase::Collectibles
