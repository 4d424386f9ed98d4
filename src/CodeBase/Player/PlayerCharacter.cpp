/*
 * Moves the player's body between standing and crouching by shifting the camera target and
 * resizing the controller's capsule together. OnCreate records the standing capsule, from which
 * both poses are computed, so it has to run before Sit or TryStand. TryStand changes nothing
 * unless CanStand finds headroom.
 */
#include "CodeBase/Player/PlayerCharacter.h"

#include "CodeBase/Utility/FootstepPlayer.h"
#include "Engine/Physics/Physics.h"

namespace CodeBase::Player {

void ObjectSocket::Describe(Type<ObjectSocket>& type) {
    type.Base<Component>().Field("socket", &ObjectSocket::socket).Field("carry", &ObjectSocket::carry);
}

void PlayerCharacter::Describe(Type<PlayerCharacter>& type) {
    type.Base<Component>()
        .Field("character", &PlayerCharacter::character)
        .Field("controller", &PlayerCharacter::controller)
        .Field("objectSocket", &PlayerCharacter::objectSocket)
        .Field("playerDetectionTarget", &PlayerCharacter::playerDetectionTarget)
        .Field("itemPivot", &PlayerCharacter::itemPivot)
        .Field("playerPivot", &PlayerCharacter::playerPivot)
        .Field("footstepPlayer", &PlayerCharacter::footstepPlayer)
        .Field("messagesSource", &PlayerCharacter::messagesSource)
        .Field("cameraTarget", &PlayerCharacter::cameraTarget)
        .Field("seatedCameraPos", &PlayerCharacter::seatedCameraPos)
        .Field("standingCameraPos", &PlayerCharacter::standingCameraPos)
        .Field("speed", &PlayerCharacter::speed)
        .Field("speedSquat", &PlayerCharacter::speedSquat)
        .Field("obstacleMask", &PlayerCharacter::obstacleMask)
        .Field("skin", &PlayerCharacter::skin);
}

void PlayerCharacter::OnCreate() {
    _defaultHeight = controller->Height();
    _defaultCenter = controller->Center();
}

void PlayerCharacter::Sit() {
    cameraTarget->SetPosition(seatedCameraPos->Position());
    _isSitting = true;
    // The camera's drop is also taken off the capsule's height, and half of it off the centre, so
    // the feet stay put: a drop of 0.7 turns height 1.8 and centre 0.9 into 1.1 and 0.55, with the
    // bottom at 0 both times.
    const float drop = standingCameraPos->Position().y - seatedCameraPos->Position().y;
    controller->SetHeight(_defaultHeight - drop);
    controller->SetCenter(_defaultCenter - Axis::Up * (drop / 2));
}

bool PlayerCharacter::TryStand() {
    if (!CanStand())
        return false;
    cameraTarget->SetPosition(standingCameraPos->Position());
    _isSitting = false;
    controller->SetHeight(_defaultHeight);
    controller->SetCenter(_defaultCenter);
    return true;
}

bool PlayerCharacter::CanStand() const {
    const Vec3 origin = Owner().Position();
    const float radius = controller->Radius() - skin;
    // The probe spans from the present capsule's bottom to the standing capsule's top. Each end is
    // moved inwards by the radius, since these points are the centres of the end spheres.
    const Vec3 lower = origin + Axis::Up * (controller->Center().y - controller->Height() / 2 + radius);
    const Vec3 upper = origin + Axis::Up * (_defaultCenter.y + _defaultHeight / 2 - radius);
    return !Physics::CheckCapsule(lower, upper, radius, obstacleMask, Triggers::Ignore);
}

} // namespace CodeBase::Player
