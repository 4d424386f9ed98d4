/*
 * Plays a speaker's voice and mouth animation as two independent tracks. A Play call cancels that
 * track's pending load and starts a coroutine, which plays the clip once it has loaded. A Stop
 * call cancels the load, then silences the voice or fades out the mouth.
 */
#include "CodeBase/Messages/LipSyncComponent.h"

namespace CodeBase::Messages {
namespace {

constexpr float MouthFade = 0.06f;

} // namespace

void LipSyncComponent::Describe(Type<LipSyncComponent>& type) {
    type.Base<Component>()
        .Field("audioSource", &LipSyncComponent::audioSource)
        .Field("animator", &LipSyncComponent::animator)
        .Field("speakerName", &LipSyncComponent::speakerName);
}

void LipSyncComponent::OnCreate() {
    if (animator)
        _mouth = AnimationMixer(*animator);
}

void LipSyncComponent::PlayAudioClip(const Utility::LocalizedAudioClipWrapper& clip) {
    // Cancelled first, so that an earlier clip that loads slowly cannot start over the newer one.
    _loadingVoice.Cancel();
    _loadingVoice = LoadVoice(clip);
}

void LipSyncComponent::PlayLipSyncClip(const Utility::LocalizedAnimationClip& clip) {
    _loadingMouth.Cancel();
    if (animator)
        _loadingMouth = LoadMouth(clip);
}

void LipSyncComponent::StopAudioClip() {
    _loadingVoice.Cancel();
    audioSource->Stop();
}

void LipSyncComponent::StopLipSyncClip() {
    _loadingMouth.Cancel();
    _mouth.Stop(MouthFade);
}

Task<> LipSyncComponent::LoadVoice(Utility::LocalizedAudioClipWrapper clip) {
    // A load that gives no clip leaves the source as it is, still playing what it had.
    if (const Ref<AudioClip> voice = co_await clip.LoadAsync()) {
        audioSource->SetClip(voice);
        audioSource->Play();
    }
}

Task<> LipSyncComponent::LoadMouth(Utility::LocalizedAnimationClip clip) {
    if (const Ref<AnimationClip> mouth = co_await clip.LoadAsync())
        _mouth.Play(mouth, MouthFade);
}

} // namespace CodeBase::Messages
