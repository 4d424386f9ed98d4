#pragma once

#include "CodeBase/Flow/StateMachine.h"

namespace CodeBase::Gameplay {

/// The base of a level's states. Its requests are started and not awaited.
class LevelState : public virtual Flow::IState {
public:
    void Init(Flow::IStateMachine& stateMachine) override { _stateMachine = stateMachine; }
    void Dispose() override {}

protected:
    Flow::IStateMachine& Machine() const { return *_stateMachine; }
    bool IsCurrent() const { return Machine().CurrentState() == this; }

    /// Asks the machine to enter this state, or to leave it.
    void ChangeState(bool enter) {
        if (enter)
            Machine().Enter(typeid(*this));
        else
            Machine().Exit(typeid(*this));
    }

private:
    Ref<Flow::IStateMachine> _stateMachine;
};

} // namespace CodeBase::Gameplay
