#pragma once

#include "CodeBase/Utility/Localization.h"
#include "Engine/Cinematics/Timeline.h"

namespace CodeBase::Cutscene {

struct SubtitlesAsset : TimelineClip {
    static void Describe(Type<SubtitlesAsset>& type);
    std::unique_ptr<ClipBehaviour> CreateBehaviour() const override;

    Utility::LocalizedStringWrapper subtitle;
    /// The name above the line. Unless given, that of whoever its string table says speaks it, if anyone does.
    Utility::LocalizedStringWrapper speaker;
};

/// Its target is a `CutsceneHud`.
class SubtitleTrack : public TrackOf<SubtitlesAsset> {};

struct SpeechAsset : TimelineClip {
    static void Describe(Type<SpeechAsset>& type);
    std::unique_ptr<ClipBehaviour> CreateBehaviour() const override;

    Utility::Phrase phrase;
};

/// Its target is a `LipSyncComponent`, which says each phrase in the current language: one timeline serves all.
class SpeechTrack : public TrackOf<SpeechAsset> {};

} // namespace CodeBase::Cutscene
