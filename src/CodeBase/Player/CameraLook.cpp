/*
 * Keeps the view as a pitch and a yaw, and writes them out in Apply: the yaw to the body, both to
 * the camera target. Look input and a timed turn each add to these angles, so they combine, while
 * SetRotation replaces them. SetPlayer has to come before SetRotation, as Apply needs the player.
 */
#include "CodeBase/Player/CameraLook.h"

namespace CodeBase::Player {
namespace {

constexpr float MaxPitch = 60;

// Slow at both ends: 0.25 gives 0.156, 0.5 gives 0.5, and 0 and 1 map to themselves.
float EaseInOut(float t) {
    return t * t * (3 - 2 * t);
}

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
    _turnDuration = 0; // A placement ends a turn.
    Apply();
}

void CameraLook::TurnTowards(Vec3 point, float duration) {
    if (!_player)
        return;
    const Vec3 towards = point - _player->CameraTarget().Position();
    // A point at the camera itself gives no direction to turn to.
    if (glm::length(towards) < 1e-3f)
        return;
    const Vec3 angles = ToEuler(LookRotation(towards));
    const float pitch = glm::clamp(DeltaAngle(0, angles.x), -MaxPitch, MaxPitch);
    // The yaw goes the short way round, so from 350 to 10 degrees it is +20 and not -340.
    _turn = {DeltaAngle(_yaw, angles.y), pitch - _pitch};
    _turnTime = 0;
    // Tick divides by the duration, and would take a turn of 0 for a finished one.
    _turnDuration = std::max(duration, 1e-3f);
}

void CameraLook::Tick(float deltaTime) {
    // Stored even when no turn is running, because OnLook scales its input by it.
    _deltaTime = deltaTime;
    if (_turnTime >= _turnDuration || !_player)
        return;
    const float before = EaseInOut(_turnTime / _turnDuration);
    _turnTime = std::min(_turnTime + deltaTime, _turnDuration);
    // Only this tick's part of the curve is added: going from 0.25 to 0.5 of the duration adds 0.5
    // - 0.156 = 0.344 of the turn. The parts sum to 1.
    const float share = EaseInOut(_turnTime / _turnDuration) - before;
    _yaw += _turn.x * share;
    _pitch = glm::clamp(_pitch + _turn.y * share, -MaxPitch, MaxPitch);
    Apply();
}

void CameraLook::OnLook(Vec2 delta) {
    // Only the player's input is held back; a turn in progress goes on in Tick.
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
