/*
 * Tracks the running cutscene of a level's graph and tells listeners when the cutscene state
 * should begin and end. A `CutsceneStart` node subscribes to its starter, plays it and registers
 * itself with the system; when the starter reports its end, the node unsubscribes and passes that
 * on. `Skip` takes the same path, beginning with a stop of the starter.
 */
#include "CodeBase/Cutscene/CutsceneSystem.h"

#include "CodeBase/Cutscene/CutsceneHud.h"
#include "CodeBase/Cutscene/CutsceneScope.h"
#include "CodeBase/Cutscene/Tracks.h"

namespace CodeBase::Cutscene {
namespace {

/// Reports the first time that its cutscene ends or is stopped.
class OnCutsceneEnd : public Flow::ExposedReferenceNode<CutsceneStarter> {
    void OnInit() override {
        ExposedReferenceNode::OnInit();
        ResolvedReference()->OnCutsceneEnded.Subscribe(this, [this] {
            ResolvedReference()->OnCutsceneEnded.Unsubscribe(this);
            NotifyExecuted();
        });
    }
};

} // namespace

void CutsceneSystem::CutsceneStarted(CutsceneStart& node) {
    _cutsceneStartNode = node;
    OnChangeState(true);
}

void CutsceneSystem::CutsceneEnded(const CutsceneStart& node) {
    if (_cutsceneStartNode.Get() != &node || node.IsEnding())
        return;
    _cutsceneStartNode = nullptr;
    OnChangeState(false);
}

void CutsceneSystem::Skip() {
    // A copy, because `Stop` can report the end before it returns, and `CutsceneEnded` then clears
    // the field. For an ending it does not, so the field is cleared below and a second skip finds
    // nothing.
    const Ref<CutsceneStart> skipped = _cutsceneStartNode;
    if (!skipped)
        return;
    skipped->Stop();
    if (_cutsceneStartNode == skipped) // Its end may have started the next one.
        _cutsceneStartNode = nullptr;
}

void CutsceneStart::Describe(Type<CutsceneStart>& type) {
    type.Base<ExposedReferenceNode>().Field("isEnding", &CutsceneStart::isEnding);
}

void CutsceneStart::Run() {
    ResolvedReference()->OnCutsceneEnded.Subscribe(this, &CutsceneStart::Ended);
    ResolvedReference()->Play();
    Service().CutsceneStarted(*this);
}

void CutsceneStart::Ended() {
    ResolvedReference()->OnCutsceneEnded.Unsubscribe(this);
    Service().CutsceneEnded(*this);
}

void RegisterCutscene(Runtime& runtime) {
    runtime.Types().Add<CutsceneStarter, CutsceneHud, CutsceneScope, SubtitleTrack, SpeechTrack>();
    runtime.Types().Add<CutsceneStart, OnCutsceneEnd>();
}

} // namespace CodeBase::Cutscene
