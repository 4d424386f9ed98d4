/*
 * Loads a localized timeline, hands it to the director and reports its end. `Play` starts the
 * coroutine `LoadAndPlay`; once the director runs, its own stop signal, hooked up in `OnCreate`,
 * leads to `ReportEnd`. After a failed or cancelled load there is no such signal to wait for, so
 * those paths call `ReportEnd` themselves.
 */
#include "CodeBase/Cutscene/CutsceneStarter.h"

namespace CodeBase::Cutscene {

void CutsceneStarter::Describe(Type<CutsceneStarter>& type) {
    type.Base<Component>()
        .Field("director", &CutsceneStarter::director)
        .Field("cutscene", &CutsceneStarter::cutscene)
        .Field("onCutsceneStart", &CutsceneStarter::onCutsceneStart)
        .Field("onCutsceneEnded", &CutsceneStarter::onCutsceneEnded)
        .Field("onCutsceneSkipped", &CutsceneStarter::onCutsceneSkipped)
        .Field("needState", &CutsceneStarter::needState)
        .Method("Play", &CutsceneStarter::Play)
        .Method("Stop", &CutsceneStarter::Stop);
}

void CutsceneStarter::OnCreate() {
    director->OnStopped.Subscribe(this, &CutsceneStarter::ReportEnd);
}

void CutsceneStarter::Play() {
    if (!std::exchange(_isLoading, true))
        _loading = LoadAndPlay();
}

Task<> CutsceneStarter::LoadAndPlay() {
    // Callers subscribe and enter their state after `Play`, so even a failure must come later.
    co_await NextFrame();
    try {
        const Ref<Timeline> timeline = co_await cutscene.LoadAsync();
        if (!timeline)
            throw Error("{} has no timeline in this language", Owner().Path());
        director->Play(timeline);
    } catch (const Error& error) {
        Logger::Write(LogLevel::Error, TypeName(), error.what());
    }
    // Cleared before the check below: from here on `Stop` must go to the director, as there is no
    // load left to cancel.
    _isLoading = false;
    if (!director->IsPlaying()) {
        ReportEnd();
        co_return;
    }
    OnCutsceneStarted();
    onCutsceneStart();
}

void CutsceneStarter::Stop() {
    // A cancelled load does not reach the line that resets the flag, so it is reset here;
    // otherwise the next `Play` would do nothing.
    if (std::exchange(_isLoading, false)) {
        _loading.Cancel();
        ReportEnd();
        return;
    }
    director->Stop();
    onCutsceneEnded();
}

void CutsceneStarter::ReportEnd() {
    OnCutsceneEnded(*this);
    onCutsceneEnded();
}

} // namespace CodeBase::Cutscene
