/*
 * Gives graphs their starting points in the scene: a start called by hand and a trigger that
 * reacts only to the player.
 */
#include "CodeBase/Flow/Graph/Components.h"

namespace CodeBase::Flow {

void ManualStartFlowComponent::Describe(Type<ManualStartFlowComponent>& type) {
    type.Base<Component>()
        .Field("onStart", &ManualStartFlowComponent::onStart)
        .Method("ManualStart", &ManualStartFlowComponent::ManualStart);
}

void ManualStartFlowComponent::ManualStart() {
    OnManualStart();
    onStart();
}

void PlayerTriggerComponent::Notify(const Collider& other) const {
    // Objects with any other tag pass without an event.
    if (other.Owner().Tag() == "Player")
        OnTriggered();
}

} // namespace CodeBase::Flow
