#include "CodeBase/GameplayFeatures/FeatureState.h"

namespace CodeBase::GameplayFeatures {

void FeatureState::Init(Flow::IStateMachine& stateMachine) {
    _stateMachine = stateMachine;
    _service.OnChangeState.Subscribe(this, &FeatureState::ChangeState);
}

Task<> FeatureState::Enter() {
    // A state pushed over this one, a capture say, left it and so ended the feature: with nothing left to play,
    // feature mode would hold the screen for ever.
    if (!_service.IsRunning()) {
        ChangeState(false);
        return {};
    }
    _updateSystem.Start();
    _cursor.ShowCursor();
    _view.Show();
    _view.View().OnLeave.Subscribe(&_service, &FeatureService::CancelFeature);
    _raycaster.SetActiveLockedCursorRaycaster(false);
    if (_service.Component()->AddFeatureHint())
        _view.ShowHint(_service.Component()->FeatureHint());
    return {};
}

Task<> FeatureState::Exit() {
    _service.Cleanup();
    _raycaster.SetActiveLockedCursorRaycaster(true);
    _updateSystem.Stop();
    _cursor.HideCursor();
    _view.View().OnLeave.Unsubscribe(&_service);
    _view.Hide();
    return {};
}

} // namespace CodeBase::GameplayFeatures
