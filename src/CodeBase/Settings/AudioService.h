/*
 * Declares the volume settings, their defaults and the service that applies them to a mixer. The
 * getters read the live record directly, and the setters write to it, so both need the settings to
 * be loaded. The mixer is fetched in the same load step, and `Construct` then brings it to the
 * stored levels.
 */
#pragma once

#include "CodeBase/Flow/LifeCycle.h"
#include "CodeBase/Settings/SettingsOwner.h"
#include "Engine/Audio/AudioMixer.h"

namespace CodeBase::Settings {

// The order matters: the numeric value selects the mixer path in the source file.
enum class AudioGroup { Master, Music, Sfx, MusicMain, MusicSearch, MusicPursuit, MusicDecoy };

// Being settings, these values are written back when the other saved data is cleared.
struct AudioData : virtual SaveLoad::ISettingsData {
    static constexpr const char* SettingsKey = "AudioData";

    static void Describe(Type<AudioData>& type);
    std::string Key() const override { return SettingsKey; }

    float mainVolume = 1;
    // Linear like the others, so the default comes out at about -6 decibels.
    float musicVolume = 0.5f;
    float sfxVolume = 1;
    bool muteMusic = false;
    bool muteSfx = false;
};

/// Volumes are linear, from 0 to 1.
class IAudioService : public virtual Interface {
public:
    /// A muted group stays silent, and has the new volume when it is unmuted. A level's music tracks are set
    /// at once, and are not kept.
    virtual void ChangeVolume(AudioGroup group, float volume) = 0;
    virtual void SetMuteMusic(bool state) = 0;
    virtual void SetMuteSfx(bool state) = 0;
    virtual float MasterVolume() const = 0;
    // The stored volume, even while music is muted.
    virtual float MusicVolume() const = 0;
    virtual float SfxVolume() const = 0;
    virtual bool IsMusicMute() const = 0;
    virtual bool IsSfxMute() const = 0;
    // The path of the group in the mixer, "Master/SFX".
    virtual std::string GetSfxMixerGroup() const = 0;
};

class AudioSettingsService : public virtual IAudioService, public SettingsOwner<AudioData>, public Flow::Constructed {
public:
    using SettingsOwner::SettingsOwner;

    Task<> LoadAsync() override;
    // Activates the mixer and applies the loaded volumes, without saving.
    void Construct() override;

    void ChangeVolume(AudioGroup group, float volume) override;
    void SetMuteMusic(bool state) override;
    void SetMuteSfx(bool state) override;
    float MasterVolume() const override { return Data().mainVolume; }
    float MusicVolume() const override { return Data().musicVolume; }
    float SfxVolume() const override { return Data().sfxVolume; }
    bool IsMusicMute() const override { return Data().muteMusic; }
    bool IsSfxMute() const override { return Data().muteSfx; }
    std::string GetSfxMixerGroup() const override;
    const Ref<AudioMixer>& Mixer() const { return _mixer; }

private:
    // Clamps the volume to the range from 0 to 1 and converts it to decibels; it stores nothing.
    void SetLevel(AudioGroup group, float volume);
    // Repeats the whole state, so it can be called after a change to any setting.
    void Apply();
    void ApplyAndSave();

    // Set by `LoadAsync`; the methods that set levels rely on it.
    Ref<AudioMixer> _mixer;
};

} // namespace CodeBase::Settings
