/*
 * Runs requests to push or remove states one after another on a shared stack. A request finds its
 * state by class, waits its turn in RunInTurn, and then exits and enters the states that the
 * change affects. Disposal cancels the running transition and turns waiting requests into no-ops.
 */
#include "CodeBase/Gameplay/States/StackStateMachine.h"

#include <algorithm>

namespace CodeBase::Gameplay {

using Flow::IState;

StackStateMachine::StackStateMachine(RefList<IState> states, const std::type_info& bottom)
    : _states(std::move(states)) {
    for (const Ref<IState>& each : _states) {
        IState& state = *each;
        state.Init(*this);
        // Find returns the first state of a class, so a second state of that class gets the
        // earlier object back and is caught here.
        if (Find(typeid(state)) != each)
            throw Error("The state {} is registered twice", state.TypeName());
    }
    _history.push_back(Find(bottom));
}

Ref<IState> StackStateMachine::Find(const std::type_info& type) const {
    for (const Ref<IState>& each : _states)
        if (const IState& state = *each; typeid(state) == type)
            return each;
    throw Error("The state {} is not registered", ShortNameOf(type));
}

Task<> StackStateMachine::Request(Transition transition, const std::type_info& type) {
    if (_disposed)
        return {};
    const Ref<IState> state = Find(type);
    return _active ? RunInTurn(transition, state) : Task<>();
}

Task<> StackStateMachine::RunInTurn(Transition transition, Ref<IState> state) {
    const TurnQueue::Turn turn(_requests);
    co_await turn.Comes(Wait::When::LaterFrames);
    // Dispose may have run during the wait and emptied the stack, on which Push and Remove call
    // back() and front().
    if (_disposed)
        co_return;
    _transition = (this->*transition)(state);
    co_await _transition;
}

Task<> StackStateMachine::Push(Ref<IState> state) {
    if (state == _history.back())
        co_return;
    if (state == _history.front())
        throw Error("MainState cannot be re-entered explicitly");

    // A state deeper in the stack moves up instead of appearing twice: with [Main, A, B], pushing
    // A exits B, leaves [Main, B, A] and enters A.
    std::erase(_history, state);
    co_await _history.back()->Exit();
    _history.push_back(state);
    co_await state->Enter();
}

Task<> StackStateMachine::Remove(Ref<IState> state) {
    if (std::ranges::find(_history, state) == _history.end())
        co_return;
    if (state == _history.front())
        throw Error("Cannot exit MainState");

    // The top exits first even when a lower state goes: with [Main, A, B], removing A exits B,
    // then A, and enters B again on [Main, B].
    const Ref<IState> top = _history.back();
    _history.pop_back();
    co_await top->Exit();
    if (state != top) {
        std::erase(_history, state);
        co_await state->Exit();
        _history.push_back(top);
    }
    co_await _history.back()->Enter();
}

void StackStateMachine::Dispose() {
    if (std::exchange(_disposed, true))
        return;
    _transition.Cancel();
    for (const Ref<IState>& state : std::exchange(_states, {}))
        state->Dispose();
    _history.clear();
}

} // namespace CodeBase::Gameplay
