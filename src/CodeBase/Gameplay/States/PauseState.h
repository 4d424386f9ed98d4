#pragma once

#include "CodeBase/Flow/LifeCycle.h"
#include "CodeBase/Gameplay/States/LevelState.h"
#include "CodeBase/Input/CursorProvider.h"
#include "CodeBase/Input/Listeners.h"
#include "CodeBase/Settings/ISettingsViewProxy.h"

namespace CodeBase::Gameplay {

/// The settings screen over the stopped game. Closing it or pausing again goes on with the game.
class PauseState : public LevelState, public Flow::Constructed, public Input::PauseActionsListener {
public:
    PauseState(Settings::ISettingsViewProxy& settings, Input::ICursorProvider& cursor)
        : _settings(settings), _cursor(cursor) {}

    void Init(Flow::IStateMachine& stateMachine) override;
    void Construct() override;
    Task<> Enter() override;
    Task<> Exit() override;

private:
    void OnPause() override;

    Settings::ISettingsViewProxy& _settings;
    Input::ICursorProvider& _cursor;
    float _timeScale = 1;
};

} // namespace CodeBase::Gameplay
