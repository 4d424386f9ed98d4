#pragma once

#include "CodeBase/Flow/StateMachine.h"
#include "CodeBase/Flow/UpdateSystem.h"
#include "CodeBase/Input/CursorProvider.h"
#include "CodeBase/Parkour/ParkourSystem.h"

namespace CodeBase::Parkour {

/// A game state that lasts as long as a move. No scope registers it: moves run within the current state.
class ParkourState : public virtual Flow::IState {
public:
    ParkourState(Flow::IUpdateSystem& updateSystem, ParkourSystem& parkourSystem, Input::ICursorProvider& cursor)
        : _updateSystem(updateSystem), _parkourSystem(parkourSystem), _cursor(cursor) {}

    void Init(Flow::IStateMachine& stateMachine) override;
    Task<> Enter() override;
    Task<> Exit() override;
    void Dispose() override { _parkourSystem.OnChangeState.Unsubscribe(this); }

private:
    Flow::IUpdateSystem& _updateSystem;
    ParkourSystem& _parkourSystem;
    Input::ICursorProvider& _cursor;
};

} // namespace CodeBase::Parkour
