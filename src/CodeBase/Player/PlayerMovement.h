/*
 * Declares the player's walking and crouching as a service that is ticked, listens to player input
 * and can be switched off by other code. It holds no position of its own: the body is reached
 * through IPlayerLocomotion and the bob through ICameraNoise. Construct must run before Tick, Sit
 * or SetActive.
 */
#pragma once

#include "CodeBase/Flow/LifeCycle.h"
#include "CodeBase/Input/Listeners.h"
#include "CodeBase/NoiseSystem/NoiseEventsSystem.h"
#include "CodeBase/Player/PlayerCamera.h"
#include "CodeBase/Player/PlayerInterfaces.h"
#include "CodeBase/Settings/Difficulty.h"
#include "CodeBase/Utility/FootstepPlayer.h"

namespace CodeBase::Player {

/// Walks and crouches. The head bob times the footsteps, and each step is a noise that NPCs may hear.
class PlayerMovement : public Input::PlayerActionsListener,
                       public Flow::Constructed,
                       public virtual Flow::ITick,
                       public virtual IPlayerMovement {
public:
    PlayerMovement(Utility::IPlatformDetector& platformDetector, ICameraNoise& cameraNoise,
                   IPlayerLocomotion& locomotion, Utility::IFootstepPlayerHandler& footstepHandler,
                   Settings::IDifficultyService& difficulty, NoiseSystem::INoiseEventsSystem& noiseEvents,
                   Input::IMobileInputProxy& mobileInput);

    // Done here and not in the constructor, because the footstep player belongs to the body, which
    // exists only once the factory has loaded it.
    void Construct() override { _footsteps = _footstepHandler.GetFootstepPlayer(); }
    void Tick(float deltaTime) override;
    void SetActive(bool active) override;
    // Applies on top of the standing or crouched speed: 0.5 turns 3.5 into 1.75.
    void SetSpeedMultiplier(float multiplier) override { _speedMultiplier = multiplier; }

private:
    void Sit() override;
    void UpdateFootsteps();

    Utility::IPlatformDetector& _platformDetector;
    ICameraNoise& _cameraNoise;
    IPlayerLocomotion& _locomotion;
    Utility::IFootstepPlayerHandler& _footstepHandler;
    Settings::IDifficultyService& _difficulty;
    NoiseSystem::INoiseEventsSystem& _noiseEvents;
    Input::IMobileInputProxy& _mobileInput;
    Ref<Utility::FootstepPlayer> _footsteps;
    bool _isActive = true;
    // True from a footstep until the bob rises above zero again, which keeps one dip from sounding
    // twice.
    bool _isStep = false;
    float _speedMultiplier = 1;
};

} // namespace CodeBase::Player
