#include "CodeBase/Cutscene/Tracks.h"

#include "CodeBase/Cutscene/CutsceneHud.h"
#include "CodeBase/Messages/LipSyncComponent.h"

namespace CodeBase::Cutscene {
namespace {

class SubtitlesBehaviour : public ClipBehaviour {
public:
    explicit SubtitlesBehaviour(const Utility::LocalizedStringWrapper& subtitle) : _subtitle(subtitle) {}

    void Process(const ClipFrame& frame) override {
        if (_hud || !frame.bound)
            return;
        _hud = frame.bound->GetComponent<CutsceneHud>();
        if (_hud)
            _hud->SetSubtitle(_subtitle);
    }

    void Stop() override {
        if (const Ref<CutsceneHud> hud = std::exchange(_hud, nullptr))
            hud->Clear();
    }

private:
    Utility::LocalizedStringWrapper _subtitle;
    Ref<CutsceneHud> _hud; ///< Set while the subtitle is shown.
};

class SpeechBehaviour : public ClipBehaviour {
public:
    explicit SpeechBehaviour(Utility::Phrase phrase) : _phrase(std::move(phrase)) {}

    void Process(const ClipFrame& frame) override {
        if (_speaker || !frame.bound)
            return;
        _speaker = frame.bound->GetComponent<Messages::LipSyncComponent>();
        if (!_speaker)
            return;
        _speaker->PlayAudioClip(_phrase.audioClip);
        _speaker->PlayLipSyncClip(_phrase.localizedAnimation);
    }

    void Stop() override {
        if (const auto speaker = std::exchange(_speaker, nullptr)) {
            speaker->StopAudioClip();
            speaker->StopLipSyncClip();
        }
    }

private:
    Utility::Phrase _phrase;
    Ref<Messages::LipSyncComponent> _speaker;
};

} // namespace

void SubtitlesAsset::Describe(Type<SubtitlesAsset>& type) {
    type.Base<TimelineClip>().Field("subtitle", &SubtitlesAsset::subtitle);
}

std::unique_ptr<ClipBehaviour> SubtitlesAsset::CreateBehaviour() const {
    return std::make_unique<SubtitlesBehaviour>(subtitle);
}

void SpeechAsset::Describe(Type<SpeechAsset>& type) {
    type.Base<TimelineClip>().Field("phrase", &SpeechAsset::phrase);
}

std::unique_ptr<ClipBehaviour> SpeechAsset::CreateBehaviour() const {
    return std::make_unique<SpeechBehaviour>(phrase);
}

} // namespace CodeBase::Cutscene
