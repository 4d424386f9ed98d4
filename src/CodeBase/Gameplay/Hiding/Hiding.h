#pragma once

#include "CodeBase/Gameplay/States/LevelState.h"
#include "CodeBase/Gameplay/States/PlayControls.h"

namespace CodeBase::Gameplay {

class HidingSystem : public virtual Flow::IGraphContext {
public:
    explicit HidingSystem(Player::ICameraLook& look) : _look(look) {}

    /// The view turns towards `facingPoint`, if there is one: a closet's doors rather than its back.
    void Hide(std::optional<Vec3> facingPoint = {});
    void EndHiding() { OnChangeState(false); }

    Event<bool> OnChangeState;

private:
    Player::ICameraLook& _look;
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
