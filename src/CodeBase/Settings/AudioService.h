#pragma once

#include "CodeBase/Flow/LifeCycle.h"
#include "CodeBase/ResourceManagement/LoadUnit.h"
#include "CodeBase/SaveLoad/ISaveLoadService.h"
#include "Engine/Audio/AudioMixer.h"

namespace CodeBase::Settings {

enum class AudioGroup { Master, Music, Sfx, MusicMain, MusicSearch, MusicPursuit, MusicDecoy };

struct AudioData : virtual SaveLoad::ISettingsData {
    static constexpr const char* SettingsKey = "AudioData";

    static void Describe(Type<AudioData>& type);
    std::string Key() const override { return SettingsKey; }

    float mainVolume = 1;
    float musicVolume = 0.5f;
    float sfxVolume = 1;
    bool muteMusic = false;
    bool muteSfx = false;
};

/// Volumes are linear, from 0 to 1.
class IAudioService : public virtual Interface {
public:
    /// A muted group stays silent, and has the new volume when it is unmuted.
    virtual void ChangeVolume(AudioGroup group, float volume) = 0;
    virtual void SetMuteMusic(bool state) = 0;
    virtual void SetMuteSfx(bool state) = 0;
    virtual float MasterVolume() const = 0;
    virtual float MusicVolume() const = 0;
    virtual float SfxVolume() const = 0;
    virtual bool IsMusicMute() const = 0;
    virtual bool IsSfxMute() const = 0;
    virtual std::string GetSfxMixerGroup() const = 0;
};

class AudioSettingsService : public virtual IAudioService, public ResourceManagement::LoadUnit, public Flow::Constructed {
public:
    explicit AudioSettingsService(SaveLoad::ISaveLoadService& saveLoad) : _saveLoad(saveLoad) {}

    Task<> LoadAsync() override;
    void Construct() override;

    void ChangeVolume(AudioGroup group, float volume) override;
    void SetMuteMusic(bool state) override;
    void SetMuteSfx(bool state) override;
    float MasterVolume() const override { return _data->mainVolume; }
    float MusicVolume() const override { return _data->musicVolume; }
    float SfxVolume() const override { return _data->sfxVolume; }
    bool IsMusicMute() const override { return _data->muteMusic; }
    bool IsSfxMute() const override { return _data->muteSfx; }
    std::string GetSfxMixerGroup() const override;

private:
    void SetLevel(AudioGroup group, float volume);
    void Apply();
    void ApplyAndSave();

    SaveLoad::ISaveLoadService& _saveLoad;
    Ref<AudioMixer> _mixer;
    std::shared_ptr<AudioData> _data;
};

} // namespace CodeBase::Settings
