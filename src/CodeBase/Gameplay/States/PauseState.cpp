#include "CodeBase/Gameplay/States/PauseState.h"

namespace CodeBase::Gameplay {

// While a level is loaded, the settings offer the way back to the main menu.
void PauseState::Init(Flow::IStateMachine& stateMachine) {
    LevelState::Init(stateMachine);
    _settings.SetActiveMainMenuBtn(true);
}

void PauseState::Construct() {
    _settings.OnSettingsClose.Subscribe(this, [this] { ChangeState(false); });
}

void PauseState::OnPause() {
    if (IsCurrent())
        ChangeState(false);
}

Task<> PauseState::Enter() {
    _timeScale = Time::Scale();
    _settings.ShowSettings();
    _cursor.ShowCursor();
    Time::SetScale(0);
    return {};
}

Task<> PauseState::Exit() {
    _cursor.HideCursor();
    _settings.HideSettings();
    Time::SetScale(_timeScale);
    return {};
}

} // namespace CodeBase::Gameplay
