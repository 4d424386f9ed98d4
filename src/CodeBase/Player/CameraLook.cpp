#include "CodeBase/Player/CameraLook.h"

namespace CodeBase::Player {
namespace {

constexpr float MaxPitch = 60;

} // namespace

void CameraLook::SetPlayer(PlayerCharacter& player) {
    _player = player;
    SetRotation(player.CameraTarget().Rotation());
    _isActive = true;
}

void CameraLook::SetRotation(Quat rotation) {
    const Vec3 angles = ToEuler(rotation);
    _pitch = DeltaAngle(0, angles.x); // Signed, or a view upwards would be clamped to one downwards.
    _yaw = angles.y;
    Apply();
}

void CameraLook::OnLook(Vec2 delta) {
    if (!_isActive)
        return;
    const Vec2 turn = delta * _inputSettings.Sensitivity() * _deltaTime;
    _pitch = glm::clamp(_pitch - turn.y, -MaxPitch, MaxPitch);
    _yaw += turn.x;
    Apply();
}

void CameraLook::Apply() {
    _player->CharacterTransform().SetRotation(FromEuler({0, _yaw, 0}));
    _player->CameraTarget().SetRotation(FromEuler({_pitch, _yaw, 0}));
}

} // namespace CodeBase::Player
