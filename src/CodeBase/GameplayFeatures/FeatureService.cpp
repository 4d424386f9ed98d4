/*
 * Tracks one mini-game from start to end. Starting, completing and cancelling raise OnChangeState,
 * through which FeatureState enters or leaves feature mode. Its Exit calls Cleanup, and only there
 * does the feature learn how it ended.
 */
#include "CodeBase/GameplayFeatures/FeatureService.h"

#include "Engine/Platform/Platform.h"

namespace CodeBase::GameplayFeatures {

void FeatureComponent::Describe(Type<FeatureComponent>& type) {
    type.Base<Component>()
        .Field("addFeatureHint", &FeatureComponent::addFeatureHint)
        .Field("featureHint", &FeatureComponent::featureHint)
        .Field("touchHint", &FeatureComponent::touchHint)
        .Method("StartFeature", &FeatureComponent::StartFeature)
        .Method("StopFeature", &FeatureComponent::StopFeature)
        .Method("CompleteFeature", &FeatureComponent::CompleteFeature);
}

const Utility::LocalizedStringWrapper& FeatureComponent::FeatureHint() const {
    return touchHint && Application::IsMobile() ? touchHint : featureHint;
}

void FeatureService::FeatureStarted(FeatureComponent& component) {
    // Set before OnChangeState, as FeatureState::Enter looks for a running feature.
    _latest = _component = component;
    _isCompleted = false;
    component.StartFeature();
    OnChangeState(true);
}

void FeatureService::CompleteFeature() {
    if (!_component)
        return;
    // Recorded before the event, because Cleanup may run in response and reads it.
    _isCompleted = true;
    OnChangeState(false);
}

void FeatureService::CancelFeature() {
    if (_component)
        OnChangeState(false);
}

void FeatureService::Cleanup() {
    // The feature is forgotten before it is told, so a handler may start another without losing
    // it, and a second Cleanup does nothing.
    if (const Ref<FeatureComponent> component = std::exchange(_component, nullptr))
        _isCompleted ? component->CompleteFeature() : component->StopFeature();
}

} // namespace CodeBase::GameplayFeatures
