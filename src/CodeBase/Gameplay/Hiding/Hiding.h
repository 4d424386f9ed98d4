#pragma once

#include "CodeBase/Gameplay/States/LevelState.h"
#include "CodeBase/Gameplay/States/PlayControls.h"

namespace CodeBase::Gameplay {

class HidingSystem : public virtual Flow::IGraphContext {
public:
    void Hide() { OnChangeState(true); }
    void EndHiding() { OnChangeState(false); }

    Event<bool> OnChangeState;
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
