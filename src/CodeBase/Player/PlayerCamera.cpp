#include "CodeBase/Player/PlayerCamera.h"

namespace CodeBase::Player {

void PlayerCamera::Describe(Type<PlayerCamera>& type) {
    type.Base<Component>()
        .Field("virtualCamera", &PlayerCamera::virtualCamera)
        .Field("cam", &PlayerCamera::cam)
        .Field("channelPerlin", &PlayerCamera::channelPerlin)
        .Field("lockedCursorRaycaster", &PlayerCamera::lockedCursorRaycaster)
        .Field("pointerRaycaster", &PlayerCamera::pointerRaycaster);
}

void PlayerCamera::SetCameraTarget(SceneObject& target) {
    virtualCamera->SetFollow(target);
    virtualCamera->SetLookAt(target);
}

void PlayerCamera::SetActiveLockedCursorRaycaster(bool active) {
    lockedCursorRaycaster->SetEnabled(active);
    pointerRaycaster->SetEnabled(!active);
}

} // namespace CodeBase::Player
