/*
 * Keeps an openable object's flag, colliders and listeners in step. Open turns the colliders into
 * triggers at once, while Close leaves them passable until a delayed routine makes them solid
 * again. A call that finds the object already in the wanted state returns early and raises no
 * event.
 */
#include "CodeBase/Interactive/DualStateInteractor.h"

namespace CodeBase::Interactive {
namespace {

constexpr float SwingTime = 0.5f;
constexpr float CloseAfter = 2;

} // namespace

void DualStateInteractor::Describe(Type<DualStateInteractor>& type) {
    type.Base<Component>()
        .Field("colliders", &DualStateInteractor::colliders)
        .Field("noiseEmitter", &DualStateInteractor::noiseEmitter)
        .Method("Open", &DualStateInteractor::Open)
        .Method("Close", &DualStateInteractor::Close);
}

void DualStateInteractor::Open(bool withTrigger) {
    if (_isOpened)
        return;
    // Without this, an object closed at 0 and reopened at 0.2 would turn solid at 0.5 while open.
    _solidifying.Cancel();
    SetTriggers(true);
    OnOpen(*this, withTrigger);
    _isOpened = true;
    if (withTrigger && noiseEmitter)
        noiseEmitter->SendEvent();
}

void DualStateInteractor::Close() {
    if (!_isOpened)
        return;
    _solidifying = StartRoutine(SolidifyWhenShut());
    OnClose(*this);
    _isOpened = false;
}

Task<> DualStateInteractor::SolidifyWhenShut() {
    co_await Delay(SwingTime);
    SetTriggers(false);
}

void DualStateInteractor::SetTriggers(bool isTrigger) {
    for (const Ref<Collider>& collider : colliders)
        collider->SetTrigger(isTrigger);
}

void DoorComponent::Describe(Type<DoorComponent>& type) {
    type.Base<DualStateInteractor>().Field("doorCollider", &DoorComponent::doorCollider);
}

// A door still open after a delay of 2 closes then and is solid at 2.5; one shut in the meantime
// is left alone.
Task<> DoorComponent::CloseDelayed() {
    co_await Delay(CloseAfter);
    Close();
}

} // namespace CodeBase::Interactive
