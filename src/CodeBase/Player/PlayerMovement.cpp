/*
 * Turns the move input into walking on each tick and derives the footsteps from the camera's bob.
 * Tick sets the bob's strength from the input, and UpdateFootsteps then reads the bob's height to
 * time the sound and the noise event. Crouching changes the speed, the step volume and the noise
 * radius. Construct has to run first, since it supplies the footstep player.
 */
#include "CodeBase/Player/PlayerMovement.h"

#include "Engine/Physics/CharacterController.h"

namespace CodeBase::Player {
namespace {

/// A steady speed, not an acceleration: it also keeps the feet on the stairs going down.
constexpr float FallSpeed = 9.8f;
constexpr float DeadZone = 0.1f;
constexpr float CrouchedStepVolume = 0.6f;

} // namespace

PlayerMovement::PlayerMovement(Utility::IPlatformDetector& platformDetector, ICameraNoise& cameraNoise,
                               IPlayerLocomotion& locomotion, Utility::IFootstepPlayerHandler& footstepHandler,
                               Settings::IDifficultyService& difficulty, NoiseSystem::INoiseEventsSystem& noiseEvents,
                               Input::IMobileInputProxy& mobileInput)
    : _platformDetector(platformDetector), _cameraNoise(cameraNoise), _locomotion(locomotion),
      _footstepHandler(footstepHandler), _difficulty(difficulty), _noiseEvents(noiseEvents), _mobileInput(mobileInput) {
}

void PlayerMovement::Tick(float deltaTime) {
    if (!_isActive)
        return;
    Vec2 direction = MoveDirection();
    // On mobile a longer input is cut to length 1, so that a diagonal is no faster: (1, 1) becomes
    // about (0.71, 0.71).
    if (_platformDetector.IsMobile() && glm::length(direction) > 1)
        direction = Normalized(direction);
    if (glm::length(direction) < DeadZone)
        direction = {};
    // The gain is the squared length, so an input of 0.5 gives a bob of 0.25, and one within the
    // dead zone gives none.
    _cameraNoise.Noise().SetAmplitudeGain(Clamp01(glm::dot(direction, direction)));
    UpdateFootsteps();

    const SceneObject& body = _locomotion.CharacterTransform();
    const Vec3 walk =
        (body.Forward() * direction.y + body.Right() * direction.x) * _locomotion.Speed() * _speedMultiplier;
    // Called even without input, so that the body still sinks to the ground while standing.
    _locomotion.Controller().Move((walk - Axis::Up * FallSpeed) * deltaTime);
}

void PlayerMovement::UpdateFootsteps() {
    const float bob = _cameraNoise.Noise().PositionCorrection().y;
    if (bob > 0)
        _isStep = false;
    // One step per dip below zero: heights of 0.02, -0.01, -0.03, 0.01, -0.01 give steps at the
    // second and fifth. The flag is cleared just by a height above zero.
    if (bob >= 0 || std::exchange(_isStep, true))
        return;
    _footsteps->PlayFootstepSound();
    const auto& difficulty = _difficulty.SelectedDifficulty();
    const float radius =
        _locomotion.IsSitting() ? difficulty.SittingDetectionRadius() : difficulty.StandingDetectionRadius();
    _noiseEvents.Emit(_footsteps->Owner().Position(), radius, 1, _footsteps->Owner(), NoiseSystem::NoiseType::Player);
}

void PlayerMovement::Sit() {
    if (!_isActive)
        return;
    if (!_locomotion.IsSitting()) {
        _locomotion.Sit();
        _footsteps->SetFootstepVolumeMultiplier(CrouchedStepVolume);
    } else if (_locomotion.TryStand()) {
        _footsteps->SetFootstepVolumeMultiplier(1);
    }
    // Shows the actual state, so the sign stays crouched when there was no room to stand.
    _mobileInput.ShowCrouched(_locomotion.IsSitting());
}

void PlayerMovement::SetActive(bool active) {
    _isActive = active;
    _footsteps->SetActive(active);
    // Tick returns early while inactive, so without this the last gain would remain and the view
    // would keep bobbing.
    if (!active)
        _cameraNoise.Noise().SetAmplitudeGain(0);
    // Hiding may have stood the player up meanwhile.
    if (active) {
        _footsteps->SetFootstepVolumeMultiplier(_locomotion.IsSitting() ? CrouchedStepVolume : 1);
        _mobileInput.ShowCrouched(_locomotion.IsSitting());
    }
}

} // namespace CodeBase::Player
