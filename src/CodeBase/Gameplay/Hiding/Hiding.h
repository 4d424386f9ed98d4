#pragma once

#include "CodeBase/Gameplay/States/LevelState.h"
#include "CodeBase/Gameplay/States/PlayControls.h"

namespace CodeBase::Gameplay {

class HidingSystem : public virtual Flow::IGraphContext {
public:
    HidingSystem(Player::ICameraLook& look, Player::IPlayerLocomotion& locomotion)
        : _look(look), _locomotion(locomotion) {}

    /// The view turns towards `facingPoint`, if there is one: a closet's doors rather than its back. Whoever crept in
    /// stands up, where there is room, to look out through the slats above the doors' solid panels.
    void Hide(std::optional<Vec3> facingPoint = {});
    void EndHiding() { OnChangeState(false); }

    Event<bool> OnChangeState;

private:
    Player::ICameraLook& _look;
    Player::IPlayerLocomotion& _locomotion;
};

/// The player can look and click but not walk, and no NPC's eyes find them.
class HidingState : public LevelState {
public:
    HidingState(HidingSystem& hiding, PlayControls& controls, Player::IPlayerDetectionTarget& detectionTarget);

    Task<> Enter() override;
    Task<> Exit() override;

private:
    PlayControls& _controls;
    Player::IPlayerDetectionTarget& _detectionTarget;
};

void RegisterHiding(Runtime& runtime);

} // namespace CodeBase::Gameplay
