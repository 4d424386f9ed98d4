/*
 * Starts and stops voices for a source and keeps their time. A voice is shared by its source, the
 * audio world and any output, so setting its stopped flag once reaches them all. The world
 * advances the time of each voice, which is how playback ends even when nothing is heard.
 */
#include "Engine/Audio/AudioSource.h"

#include "Engine/Audio/AudioWorld.h"
#include "Engine/Core/Time.h"

namespace Engine {

void AudioSource::Describe(Type<AudioSource>& type) {
    type.Base<Component>()
        .Field("clip", &AudioSource::clip)
        .Field("loop", &AudioSource::loop)
        .Field("playOnEnable", &AudioSource::playOnEnable)
        .Field("volume", &AudioSource::volume)
        .Field("pitch", &AudioSource::pitch)
        .Field("group", &AudioSource::group)
        .Field("spatial", &AudioSource::spatial)
        .Field("minDistance", &AudioSource::minDistance)
        .Field("maxDistance", &AudioSource::maxDistance)
        .Method("Play", &AudioSource::Play)
        .Method("PlayOneShot", &AudioSource::PlayOneShot)
        .Method("Stop", &AudioSource::Stop)
        .Method("SetVolume", &AudioSource::SetVolume);
}

void AudioSource::OnEnable() {
    if (playOnEnable)
        Play();
}

void AudioSource::PlayFrom(float seconds) {
    // Only the previous main voice is cut off; one-shots sound on.
    if (_main)
        _main->isStopped = true;
    _main = StartVoice(clip, seconds, loop);
}

void AudioSource::PlayOneShot(Ref<AudioClip> oneShot) {
    if (!oneShot)
        Logger::Warning(fmt::format("{} was asked to play no clip", Owner().Path()));
    StartVoice(oneShot, 0, false);
}

std::shared_ptr<Voice> AudioSource::StartVoice(const Ref<AudioClip>& sound, float time, bool loops) {
    if (!sound || !IsEnabled() || !Owner().IsActiveInHierarchy())
        return nullptr;
    // Finished voices are cleared out here, so the list does not grow with every one-shot.
    std::erase_if(_voices, [](const auto& voice) { return voice->IsOver(); });
    Subsystem<AudioWorld>().Add(_voices.emplace_back(std::make_shared<Voice>(this, sound, time, loops)));
    return _voices.back();
}

void AudioSource::Stop() {
    // The list is emptied first, and the flag then tells the other holders to let go.
    for (const auto& voice : std::exchange(_voices, {}))
        voice->isStopped = true;
}

bool AudioSource::IsPlaying() const {
    return std::ranges::any_of(_voices, [](const auto& voice) { return !voice->IsOver(); });
}

float AudioSource::VolumeAt(Vec3 listener) const {
    if (!spatial)
        return volume;
    // With distances of 1.5 and 18, a listener 9.75 away has a nearness of 0.5 and hears a quarter
    // of the volume.
    const float nearness = 1 - InverseLerp(minDistance, maxDistance, glm::distance(listener, Owner().Position()));
    return volume * nearness * nearness;
}

AudioWorld::AudioWorld() {
    Runtime::Current().On(Phase::Audio).Subscribe(this, &AudioWorld::Advance);
}

void AudioWorld::Add(const std::shared_ptr<Voice>& voice) {
    _voices.push_back(voice);
    OnVoiceStarted(voice);
}

void AudioWorld::Advance() {
    // Voices whose source is gone must be removed first, because the loop below reads the pitch
    // through the source.
    std::erase_if(_voices, [](const auto& voice) { return !voice->source || voice->IsOver(); });
    for (const auto& voice : _voices)
        voice->time += Time::UnscaledDelta() * voice->source->Pitch();
}

void RegisterAudio(Runtime& runtime) {
    runtime.Types().Add<AudioSource, AudioMixer>();
    runtime.Get<AssetStore>().AddImporter<AudioClip>(".ogg", &AudioClip::Import);
}

} // namespace Engine
