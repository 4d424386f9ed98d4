/*
 * Casts a ray downwards each frame and keeps the floor type of the collider it hits, or the
 * default where there is no handler.
 */
#include "CodeBase/Utility/Floor.h"

#include "Engine/Physics/Physics.h"

namespace CodeBase::Utility {

void FloorHandler::Describe(Type<FloorHandler>& type) {
    type.Base<Component>().Field("floorType", &FloorHandler::floorType);
}

void FloorDetector::Describe(Type<FloorDetector>& type) {
    type.Base<Component>().Field("mask", &FloorDetector::mask);
}

void FloorDetector::OnUpdate() {
    const auto hit = Physics::Raycast({Owner().Position(), -Axis::Up}, 1, mask);
    if (hit && hit->collider == _currentFloor)
        return;
    const Ref<FloorHandler> handler = hit ? hit->collider->Owner().GetComponent<FloorHandler>() : nullptr;
    _floorType = handler ? handler->GetFloorType() : FloorType::Default;
    // Only a collider with a handler is remembered and skips the lookup next time; others are
    // looked up again each frame.
    _currentFloor = handler ? hit->collider : nullptr;
}

} // namespace CodeBase::Utility
