#pragma once

#include "Engine/Audio/AudioClip.h"
#include "Engine/Scene/SceneObject.h"

namespace Engine {

struct Voice;

/// Plays one clip, and any number of one-shots over it. Sound runs in unscaled time, with or without a sound device,
/// and stops when the source is switched off. The main camera is the listener.
class AudioSource : public Component {
public:
    static void Describe(Type<AudioSource>& type);

    const Ref<AudioClip>& Clip() const { return clip; }
    /// For the next `Play`.
    void SetClip(Ref<AudioClip> value) { clip = std::move(value); }
    void SetLoop(bool value) { loop = value; }
    float Volume() const { return volume; }
    void SetVolume(float value) { volume = Clamp01(value); }
    float Pitch() const { return pitch; }
    void SetPitch(float value) { pitch = value; }
    const std::string& Group() const { return group; }
    void SetGroup(std::string path) { group = std::move(path); }

    void Play() { PlayFrom(0); }
    void PlayFrom(float seconds);
    void PlayOneShot(Ref<AudioClip> oneShot);
    /// Ends the one-shots too.
    void Stop();
    /// Whether the clip or a one-shot is sounding.
    bool IsPlaying() const;

    bool IsSpatial() const { return spatial; }
    /// The volume, less what the distance to a listener there takes.
    float VolumeAt(Vec3 listener) const;

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    std::shared_ptr<Voice> StartVoice(const Ref<AudioClip>& sound, float time, bool loops);

    Ref<AudioClip> clip;
    bool loop = false;
    bool playOnEnable = false;
    float volume = 1;
    float pitch = 1;
    std::string group = "Master/SFX";
    bool spatial = false;
    float minDistance = 1.5f; ///< Full volume within it.
    float maxDistance = 18;   ///< Silent beyond it.

    std::shared_ptr<Voice> _main;
    std::vector<std::shared_ptr<Voice>> _voices;
};

void RegisterAudio(Runtime& runtime);

} // namespace Engine
