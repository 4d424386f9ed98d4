#include "CodeBase/Gameplay/States/PauseState.h"

namespace CodeBase::Gameplay {

void PauseState::Construct() {
    _settings.SetActiveMainMenuBtn(true);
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
