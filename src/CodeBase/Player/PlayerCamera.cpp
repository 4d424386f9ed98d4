/*
 * Points the virtual camera at its target and, late in each frame, updates the crosshair and the
 * crouch sign. PlayerCamera decides whether the crosshair shows at all, and CrosshairView switches
 * it between its idle and usable looks. The choice of raycaster matters to both pointer events and
 * the crosshair's visibility.
 */
#include "CodeBase/Player/PlayerCamera.h"

#include "Engine/Platform/Platform.h"
#include "Engine/UI/EventSystem.h"

namespace CodeBase::Player {

void PlayerCamera::Describe(Type<PlayerCamera>& type) {
    type.Base<Component>()
        .Field("virtualCamera", &PlayerCamera::virtualCamera)
        .Field("cam", &PlayerCamera::cam)
        .Field("channelPerlin", &PlayerCamera::channelPerlin)
        .Field("lockedCursorRaycaster", &PlayerCamera::lockedCursorRaycaster)
        .Field("pointerRaycaster", &PlayerCamera::pointerRaycaster)
        .Field("crosshair", &PlayerCamera::crosshair)
        .Field("crouchSign", &PlayerCamera::crouchSign);
}

void CrosshairView::Describe(Type<CrosshairView>& type) {
    type.Base<Component>().Field("idle", &CrosshairView::idle).Field("usable", &CrosshairView::usable);
}

void CrosshairView::OnLateUpdate() {
    const bool canUse = Subsystem<EventSystem>().MouseOverClickable();
    // Writes only on a change, and compares `usable` alone, so `idle` is expected to start as its
    // opposite.
    if (usable->IsActiveSelf() != canUse) {
        usable->SetActive(canUse);
        idle->SetActive(!canUse);
    }
}

void PlayerCamera::SetCameraTarget(SceneObject& target) {
    virtualCamera->SetFollow(target);
    virtualCamera->SetLookAt(target);
}

void PlayerCamera::SetActiveLockedCursorRaycaster(bool active) {
    lockedCursorRaycaster->SetEnabled(active);
    // The two are switched as a pair, so that one click is not answered by both.
    pointerRaycaster->SetEnabled(!active);
}

bool PlayerCamera::ShowsPlayersView() const {
    // False while the brain shows another virtual camera, even though this one keeps its target.
    return cam->Owner().GetComponent<CameraBrain>()->LiveCamera() == virtualCamera;
}

void PlayerCamera::OnLateUpdate() {
    // Hidden as soon as one condition fails: another camera is live, the ordinary pointer
    // raycaster is in use, or the cursor is free.
    crosshair->SetActive(ShowsPlayersView() && lockedCursorRaycaster->IsEnabled() && Cursor::IsLocked());
    // Asked each frame, since whatever stands the body up, a capture or a hiding place, need not say so.
    if (crouchSign)
        crouchSign->SetActive(_character && _character->IsSitting());
}

} // namespace CodeBase::Player
