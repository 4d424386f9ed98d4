/*
 * Holds the tap test of pointer events and the raycasters that find scene objects for the event
 * system. A raycaster is in the event system's list only from OnEnable to OnDisable, and
 * PhysicsRaycaster turns the event's position into a camera ray and appends at most one hit.
 */
#include "Engine/Cinematics/VirtualCamera.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Platform/Platform.h"
#include "Engine/UI/EventSystem.h"

namespace Engine {

bool PointerEvent::HasStayed() const {
    // On a screen 1080 pixels high this allows 45 pixels, whatever the width.
    return glm::distance(position, pressPosition) < Screen::Size().y / 24;
}

Ref<Camera> Raycaster::EventCamera() const {
    const auto own = Owner().GetComponent<Camera>();
    return own ? own : Camera::Main();
}

void Raycaster::OnEnable() {
    Subsystem<EventSystem>()._raycasters.emplace_back(this);
}

void Raycaster::OnDisable() {
    std::erase(Subsystem<EventSystem>()._raycasters, Ref<Raycaster>(this));
}

void PhysicsRaycaster::Describe(Type<PhysicsRaycaster>& type) {
    type.Base<Raycaster>()
        .Field("eventMask", &PhysicsRaycaster::eventMask)
        .Field("maxDistance", &PhysicsRaycaster::maxDistance);
}

void PhysicsRaycaster::Raycast(PointerEvent& event, std::vector<RaycastResult>& results) {
    const Ref<Camera> camera = EventCamera();
    // With neither a camera of its own nor a main one, it reports nothing.
    if (!camera)
        return;
    // While the view flies to a new place, what passes under the pointer is not what the player aimed at.
    if (const auto brain = camera->Owner().GetComponent<CameraBrain>(); brain && brain->IsBlending())
        return;
    if (const auto hit = Physics::Raycast(camera->ScreenPointToRay(event.position), maxDistance, eventMask))
        results.push_back({hit->collider->Owner(), this, hit->distance, hit->point, hit->normal, event.position});
}

} // namespace Engine
