#pragma once

#include "CodeBase/DataStorage/RuntimeValueRegistry.h"
#include "CodeBase/Gameplay/Boosters/BoostersView.h"
#include "CodeBase/Gameplay/States/LevelState.h"
#include "CodeBase/Gameplay/States/PlayControls.h"
#include "CodeBase/Gameplay/States/StackStateMachine.h"
#include "CodeBase/Input/Listeners.h"

namespace CodeBase::Gameplay {

/// A state from which the pause action opens the pause menu. Register it under `PauseActionsListener` too.
class PausableState : public LevelState, public Input::PauseActionsListener {
    void OnPause() override;
};

/// Normal play, at the bottom of the stack.
class MainState : public PausableState {
public:
    MainState(PlayControls& controls, BoostersViewProxy& boosters, DataStorage::IRuntimeValueRegistry& values)
        : _controls(controls), _boosters(boosters), _values(values) {}

    Task<> Enter() override { return _entry = SwitchOn(); }
    Task<> Exit() override;
    void Dispose() override { _entry.Cancel(); }

private:
    Task<> SwitchOn();

    PlayControls& _controls;
    BoostersViewProxy& _boosters;
    DataStorage::IRuntimeValueRegistry& _values;
    Task<> _entry;
};

/// No scope registers it.
class SelectedItemState : public MainState {
public:
    using MainState::MainState;
};

class GameplayStateMachine : public StackStateMachine {
public:
    explicit GameplayStateMachine(RefList<Flow::IState> states)
        : StackStateMachine(std::move(states), typeid(MainState)) {}
};

} // namespace CodeBase::Gameplay
