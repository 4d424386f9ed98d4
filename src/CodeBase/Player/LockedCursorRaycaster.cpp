/*
 * Casts a physics ray from the camera straight ahead, up to `maxDistance` and on the chosen
 * layers, and reports the hit as a pointer result. The event's own pointer position plays no part.
 */
#include "CodeBase/Player/LockedCursorRaycaster.h"

#include "Engine/Physics/Physics.h"
#include "Engine/Platform/Platform.h"

namespace CodeBase::Player {

void LockedCursorRaycaster::Describe(Type<LockedCursorRaycaster>& type) {
    type.Base<Component>()
        .Field("raycastCamera", &LockedCursorRaycaster::raycastCamera)
        .Field("maxDistance", &LockedCursorRaycaster::maxDistance)
        .Field("layerMask", &LockedCursorRaycaster::layerMask);
}

void LockedCursorRaycaster::Raycast(PointerEvent& event, std::vector<RaycastResult>& results) {
    const Ref<Camera> camera = EventCamera();
    // Happens when no camera is set and there is no main camera either.
    if (!camera)
        return;
    if (const auto hit =
            Physics::Raycast({camera->Owner().Position(), camera->Owner().Forward()}, maxDistance, layerMask)) {
        // The screen centre stands in for the pointer's position, since the ray runs along the
        // camera's forward axis. On a miss, neither the event nor the results are touched.
        event.currentRaycast = {hit->collider->Owner(), this, hit->distance, hit->point, hit->normal, Screen::Center()};
        results.push_back(event.currentRaycast);
    }
}

} // namespace CodeBase::Player
