#pragma once

#include "CodeBase/Flow/StateMachine.h"
#include "Engine/Injection/ContainerBuilder.h"
#include "Engine/Tasks/TurnQueue.h"

namespace CodeBase::Gameplay {

/// A stack of states of which only the top is entered. Requests run one at a time and in order, each at least one
/// frame after it was made. A state that fails passes the error to the request, and later requests are still served.
class StackStateMachine : public virtual Flow::IStateMachine, public virtual IDisposable {
public:
    /// The state of class `bottom` lies on the stack from the start, not entered, and never leaves it.
    StackStateMachine(RefList<Flow::IState> states, const std::type_info& bottom);

    using IStateMachine::Enter;
    using IStateMachine::Exit;

    Ref<Flow::IState> CurrentState() const override { return _history.empty() ? nullptr : _history.back(); }
    Task<> Enter(const std::type_info& state) override { return Request(&StackStateMachine::Push, state); }
    Task<> Exit(const std::type_info& state) override { return Request(&StackStateMachine::Remove, state); }
    void SetActive(bool active) override { _active = active; }
    void Dispose() override;

    /// The stack, bottom first.
    const RefList<Flow::IState>& History() const { return _history; }
    bool IsTransitionInProgress() const { return !_transition.IsDone(); }

private:
    using Transition = Task<> (StackStateMachine::*)(Ref<Flow::IState>);

    Ref<Flow::IState> Find(const std::type_info& type) const;
    Task<> Request(Transition transition, const std::type_info& type);
    Task<> RunInTurn(Transition transition, Ref<Flow::IState> state);
    Task<> Push(Ref<Flow::IState> state);
    Task<> Remove(Ref<Flow::IState> state);

    RefList<Flow::IState> _states;
    RefList<Flow::IState> _history;
    TurnQueue _requests;
    Task<> _transition;
    bool _active = true;
    bool _disposed = false;
};

} // namespace CodeBase::Gameplay
