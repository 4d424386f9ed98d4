#include "CodeBase/GameplayFeatures/FeatureService.h"

namespace CodeBase::GameplayFeatures {

void FeatureComponent::Describe(Type<FeatureComponent>& type) {
    type.Base<Component>()
        .Field("addFeatureHint", &FeatureComponent::addFeatureHint)
        .Field("featureHint", &FeatureComponent::featureHint)
        .Method("StartFeature", &FeatureComponent::StartFeature)
        .Method("StopFeature", &FeatureComponent::StopFeature)
        .Method("CompleteFeature", &FeatureComponent::CompleteFeature);
}

void FeatureService::FeatureStarted(FeatureComponent& component) {
    _latest = _component = component;
    _isCompleted = false;
    component.StartFeature();
    OnChangeState(true);
}

void FeatureService::CompleteFeature() {
    if (!_component)
        return;
    _isCompleted = true;
    OnChangeState(false);
}

void FeatureService::CancelFeature() {
    if (_component)
        OnChangeState(false);
}

void FeatureService::Cleanup() {
    if (const Ref<FeatureComponent> component = std::exchange(_component, nullptr))
        _isCompleted ? component->CompleteFeature() : component->StopFeature();
}

} // namespace CodeBase::GameplayFeatures
