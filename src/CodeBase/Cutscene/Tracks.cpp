/*
 * Shows subtitles and plays speech for the clips of a timeline. Each clip asset creates a
 * behaviour with its own copy of the texts or the phrase. `Process` finds the component on the
 * bound object and starts the output once; `Stop` ends it and forgets the component, so that a
 * later `Process` starts afresh.
 */
#include "CodeBase/Cutscene/Tracks.h"

#include "CodeBase/Cutscene/CutsceneHud.h"
#include "CodeBase/Messages/LipSyncComponent.h"

namespace CodeBase::Cutscene {
namespace {

class SubtitlesBehaviour : public ClipBehaviour {
public:
    SubtitlesBehaviour(const Utility::LocalizedStringWrapper& subtitle, const Utility::LocalizedStringWrapper& speaker)
        : _subtitle(subtitle), _speaker(speaker) {}

    void Process(const ClipFrame& frame) override {
        // A set `_hud` means that the subtitle is up already, so further calls change nothing.
        // Without a bound object or a HUD on it, the next call tries again.
        if (_hud || !frame.bound)
            return;
        _hud = frame.bound->GetComponent<CutsceneHud>();
        if (_hud)
            _hud->SetSubtitle(_subtitle, _speaker);
    }

    void Stop() override {
        if (const Ref<CutsceneHud> hud = std::exchange(_hud, nullptr))
            hud->Clear();
    }

private:
    Utility::LocalizedStringWrapper _subtitle;
    Utility::LocalizedStringWrapper _speaker;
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
        // A clip that never found its speaker, or was stopped before, has nothing here and so
        // leaves the actor's current speech alone.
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
    type.Base<TimelineClip>().Field("subtitle", &SubtitlesAsset::subtitle).Field("speaker", &SubtitlesAsset::speaker);
}

std::unique_ptr<ClipBehaviour> SubtitlesAsset::CreateBehaviour() const {
    // A given speaker wins. Without a subtitle there is no table entry by which to look a speaker
    // up, so both go on as they are.
    if (speaker || !subtitle)
        return std::make_unique<SubtitlesBehaviour>(subtitle, speaker);
    // The names are those that head the messages in play: "You" for the player.
    const std::string who = Subsystem<Localization>().Speaker(subtitle.TableReference(), subtitle.Key());
    // If the lookup gives "Player", the name is the entry "Player" of the table "PlayerPhrases";
    // an empty result passes on an empty wrapper.
    return std::make_unique<SubtitlesBehaviour>(subtitle, who.empty()
                                                              ? Utility::LocalizedStringWrapper()
                                                              : Utility::LocalizedStringWrapper("PlayerPhrases", who));
}

void SpeechAsset::Describe(Type<SpeechAsset>& type) {
    type.Base<TimelineClip>().Field("phrase", &SpeechAsset::phrase);
}

std::unique_ptr<ClipBehaviour> SpeechAsset::CreateBehaviour() const {
    return std::make_unique<SpeechBehaviour>(phrase);
}

} // namespace CodeBase::Cutscene
