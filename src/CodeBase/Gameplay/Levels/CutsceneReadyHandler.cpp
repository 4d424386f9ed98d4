/*
 * Intro cutscenes run one after another, and the ready signal follows the last. PlayCurrent starts
 * the cutscene at _index, and its end event comes back to CutsceneStopped, which moves the index
 * on and calls PlayCurrent again. A skip merely stops the current cutscene and leaves the advance
 * to that same event.
 */
#include "CodeBase/Gameplay/Levels/CutsceneReadyHandler.h"

namespace CodeBase::Gameplay {

void CutsceneReadyHandler::Describe(Type<CutsceneReadyHandler>& type) {
    type.Base<SceneReadyHandler>()
        .Field("cutscenes", &CutsceneReadyHandler::cutscenes)
        .Field("storageKey", &CutsceneReadyHandler::storageKey)
        .Field("cutsceneHud", &CutsceneReadyHandler::cutsceneHud);
}

void CutsceneReadyHandler::PrepareScene(DataStorage::IRuntimeValueRegistry& runtimeValueRegistry) {
    // An unset key counts as not played. With an empty list the signal goes out and the key is not
    // written.
    if (cutscenes.empty() || runtimeValueRegistry.TryGetValue<bool>(storageKey).value_or(false))
        return SendReadySignal();

    runtimeValueRegistry.SetValue(storageKey, true); // First, so that an interrupted intro is not played again.
    cutsceneHud->Show();
    cutsceneHud->ShowSkipButton();
    cutsceneHud->OnSkip.Subscribe(this, &CutsceneReadyHandler::SkipCutscene);
    _index = 0;
    _isPlaying = true;
    PlayCurrent();
}

void CutsceneReadyHandler::PlayCurrent() {
    if (_index < cutscenes.size()) {
        // Subscribed before Play, so that an end raised during that call is not missed.
        cutscenes[_index]->OnCutsceneEnded.Subscribe(this, &CutsceneReadyHandler::CutsceneStopped);
        cutscenes[_index]->Play();
        return;
    }
    // With two cutscenes this is reached when _index is 2. The flag is cleared before the signal,
    // so a skip from a listener does nothing.
    _isPlaying = false;
    cutsceneHud->Hide();
    cutsceneHud->OnSkip.Unsubscribe(this);
    SendReadySignal();
}

void CutsceneReadyHandler::CutsceneStopped(Cutscene::CutsceneStarter& cutscene) {
    cutscene.OnCutsceneEnded.Unsubscribe(this);
    ++_index;
    PlayCurrent();
}

void CutsceneReadyHandler::SkipCutscene() {
    // Not before the intro or after it, when the pause action may still come here.
    if (_isPlaying && _index < cutscenes.size())
        cutscenes[_index]->Stop();
}

} // namespace CodeBase::Gameplay
