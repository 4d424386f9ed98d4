#include "CodeBase/GameplayFeatures/FeatureState.h"

#include "Engine/Cinematics/VirtualCamera.h"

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
    _raycaster.SetActiveLockedCursorRaycaster(false);
    _invitation = Invite();
    return {};
}

// A press lands nowhere while the view still glides in to the mini-game, so the cursor, the way out and the hint
// that ask for one wait until it has arrived.
Task<> FeatureState::Invite() {
    if (CameraBrain::IsMainViewBlending()) {
        _cursor.HideCursor();
        co_await WaitWhile(&CameraBrain::IsMainViewBlending);
    }
    _cursor.ShowCursor();
    _view.Show();
    _view.View().OnLeave.Subscribe(&_service, &FeatureService::CancelFeature);
    if (_service.Component()->AddFeatureHint())
        _view.ShowHint(_service.Component()->FeatureHint());
}

Task<> FeatureState::Exit() {
    _invitation.Cancel();
    _service.Cleanup();
    _raycaster.SetActiveLockedCursorRaycaster(true);
    _updateSystem.Stop();
    _cursor.HideCursor();
    _view.View().OnLeave.Unsubscribe(&_service);
    _view.Hide();
    return {};
}

} // namespace CodeBase::GameplayFeatures
