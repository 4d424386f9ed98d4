#pragma once

#include "CodeBase/Utility/Localization.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Audio/AudioSource.h"

namespace CodeBase::Messages {

/// A speaker: a voice, and a mouth that moves over whatever the body does.
class LipSyncComponent : public Component {
public:
    static void Describe(Type<LipSyncComponent>& type);

    AudioSource& Source() const { return *audioSource; }
    /// Heads the subtitles of its lines; empty for a voice with no name.
    const Utility::LocalizedStringWrapper& SpeakerName() const { return speakerName; }

    /// Both begin once their clip has loaded, unless they are stopped or replaced first.
    void PlayAudioClip(const Utility::LocalizedAudioClipWrapper& clip);
    void PlayLipSyncClip(const Utility::LocalizedAnimationClip& clip);
    void StopAudioClip();
    void StopLipSyncClip();

private:
    void OnCreate() override;
    Task<> LoadVoice(Utility::LocalizedAudioClipWrapper clip);
    Task<> LoadMouth(Utility::LocalizedAnimationClip clip);

    Ref<AudioSource> audioSource;
    Ref<Animator> animator; ///< None for a voice alone.
    Utility::LocalizedStringWrapper speakerName;

    AnimationMixer _mouth;
    Task<> _loadingVoice;
    Task<> _loadingMouth;
};

} // namespace CodeBase::Messages
