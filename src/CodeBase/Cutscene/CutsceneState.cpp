#include "CodeBase/Cutscene/CutsceneState.h"

namespace CodeBase::Cutscene {

void CutsceneState::Init(Flow::IStateMachine& stateMachine) {
    _stateMachine = stateMachine;
    _cutsceneSystem.OnChangeState.Subscribe(this, &CutsceneState::ChangeState);
    _cutsceneHud->OnSkip.Subscribe(this, &CutsceneState::SkipCutscene);
}

void CutsceneState::Dispose() {
    _cutsceneSystem.OnChangeState.Unsubscribe(this);
    if (_cutsceneHud)
        _cutsceneHud->OnSkip.Unsubscribe(this);
    // An ending never exits this state, and the cursor outlives the level.
    _cursorProvider.LockCursor(false);
}

void CutsceneState::ChangeState(bool playing) {
    if (playing) {
        _stateMachine->Enter<CutsceneState>();
    } else {
        _stateMachine->SetActive(true);
        _stateMachine->Exit<CutsceneState>();
    }
}

Task<> CutsceneState::Enter() {
    co_await NextFrame();
    _npcHandler.SetActiveNpc(false);
    // A line of his from the level would run on over the cutscene's first shots.
    _messages.HideMessage();
    _cursorProvider.ShowCursor();
    co_await NextFrame();
    _cursorProvider.LockCursor(true);
    _flowSystem.SetActive(true);
    _cutsceneHud->Show();
    _cutsceneHud->ShowSkipButton();
    _stateMachine->SetActive(false);
}

Task<> CutsceneState::Exit() {
    _cursorProvider.LockCursor(false);
    _cursorProvider.HideCursor();
    _flowSystem.SetActive(false);
    _stateMachine->SetActive(true);
    _cutsceneHud->Hide();
    return {};
}

} // namespace CodeBase::Cutscene
