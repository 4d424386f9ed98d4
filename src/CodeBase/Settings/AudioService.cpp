#include "CodeBase/Settings/AudioService.h"

#include "CodeBase/ResourceManagement/Resources.h"
#include "CodeBase/Utility/RuntimeConstants.h"

namespace CodeBase::Settings {
namespace {

const char* PathOf(AudioGroup group) {
    constexpr std::array Paths{"Master", "Master/Music", "Master/SFX", "Master/Music/Main",
                               "Master/Music/Search", "Master/Music/Pursuit", "Master/Music/Decoy"};
    return Paths.at(static_cast<std::size_t>(group));
}

} // namespace

void AudioData::Describe(Type<AudioData>& type) {
    type.Field("mainVolume", &AudioData::mainVolume)
        .Field("musicVolume", &AudioData::musicVolume)
        .Field("sfxVolume", &AudioData::sfxVolume)
        .Field("muteMusic", &AudioData::muteMusic)
        .Field("muteSfx", &AudioData::muteSfx);
}

Task<> AudioSettingsService::LoadAsync() {
    _mixer = co_await ResourceManagement::Resources::LoadAsync<AudioMixer>(Utility::RuntimeConstants::AssetKeys::Configs::AudioMixer);
    _data = co_await _saveLoad.LoadSettingsAsync<AudioData>(AudioData::SettingsKey);
}

void AudioSettingsService::Construct() {
    _mixer->Activate();
    Apply();
}

void AudioSettingsService::ChangeVolume(AudioGroup group, float volume) {
    if (group == AudioGroup::Master)
        _data->mainVolume = volume;
    else if (group == AudioGroup::Music)
        _data->musicVolume = volume;
    else if (group == AudioGroup::Sfx)
        _data->sfxVolume = volume;
    else
        return SetLevel(group, volume); // The tracks' volumes are no settings.
    ApplyAndSave();
}

void AudioSettingsService::SetMuteMusic(bool state) {
    _data->muteMusic = state;
    ApplyAndSave();
}

void AudioSettingsService::SetMuteSfx(bool state) {
    _data->muteSfx = state;
    ApplyAndSave();
}

std::string AudioSettingsService::GetSfxMixerGroup() const {
    return PathOf(AudioGroup::Sfx);
}

void AudioSettingsService::SetLevel(AudioGroup group, float volume) {
    _mixer->SetLevel(PathOf(group), std::max(20 * std::log10(Clamp01(volume)), AudioMixer::Silence));
}

void AudioSettingsService::Apply() {
    SetLevel(AudioGroup::Master, _data->mainVolume);
    SetLevel(AudioGroup::Music, _data->muteMusic ? 0 : _data->musicVolume);
    SetLevel(AudioGroup::Sfx, _data->muteSfx ? 0 : _data->sfxVolume);
}

void AudioSettingsService::ApplyAndSave() {
    Apply();
    _saveLoad.SaveSettingAsync(AudioData::SettingsKey);
}

} // namespace CodeBase::Settings
