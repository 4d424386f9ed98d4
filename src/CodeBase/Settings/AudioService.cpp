/*
 * Loads the mixer and the stored volumes, and turns the volumes into mixer levels. Each setter
 * changes the live settings record, then pushes the three main levels to the mixer and saves.
 * Muting replaces a level by silence on its way to the mixer and leaves the stored volume alone.
 */
#include "CodeBase/Settings/AudioService.h"

#include "CodeBase/ResourceManagement/Resources.h"
#include "CodeBase/Utility/RuntimeConstants.h"

namespace CodeBase::Settings {
namespace {

// The enumerator's number is the index, so the paths must stand in the order of `AudioGroup`. `at`
// throws for a value beyond the list.
const char* PathOf(AudioGroup group) {
    constexpr std::array Paths{"Master",
                               "Master/Music",
                               "Master/SFX",
                               "Master/Music/Main",
                               "Master/Music/Search",
                               "Master/Music/Pursuit",
                               "Master/Music/Decoy"};
    return Paths.at(static_cast<std::size_t>(group));
}

} // namespace

// These strings are the keys in the stored JSON; a value stored under another name is not found,
// and the default stays.
void AudioData::Describe(Type<AudioData>& type) {
    type.Field("mainVolume", &AudioData::mainVolume)
        .Field("musicVolume", &AudioData::musicVolume)
        .Field("sfxVolume", &AudioData::sfxVolume)
        .Field("muteMusic", &AudioData::muteMusic)
        .Field("muteSfx", &AudioData::muteSfx);
}

Task<> AudioSettingsService::LoadAsync() {
    // `Construct` needs both the mixer and the settings, so it must follow this load.
    _mixer = co_await ResourceManagement::Resources::LoadAsync<AudioMixer>(
        Utility::RuntimeConstants::AssetKeys::Configs::AudioMixer);
    co_await SettingsOwner::LoadAsync();
}

void AudioSettingsService::Construct() {
    _mixer->Activate();
    Apply();
}

void AudioSettingsService::ChangeVolume(AudioGroup group, float volume) {
    if (group == AudioGroup::Master)
        Data().mainVolume = volume;
    else if (group == AudioGroup::Music)
        Data().musicVolume = volume;
    else if (group == AudioGroup::Sfx)
        Data().sfxVolume = volume;
    else
        SetLevel(group, volume); // The tracks' volumes are no settings.
    ApplyAndSave();
}

void AudioSettingsService::SetMuteMusic(bool state) {
    Data().muteMusic = state;
    ApplyAndSave();
}

void AudioSettingsService::SetMuteSfx(bool state) {
    Data().muteSfx = state;
    ApplyAndSave();
}

std::string AudioSettingsService::GetSfxMixerGroup() const {
    return PathOf(AudioGroup::Sfx);
}

void AudioSettingsService::SetLevel(AudioGroup group, float volume) {
    // Converts a linear volume to decibels: 1 gives 0, 0.5 about -6 and 0.1 gives -20. At 0 the
    // logarithm is minus infinity, which `max` raises to `Silence`.
    _mixer->SetLevel(PathOf(group), std::max(20 * std::log10(Clamp01(volume)), AudioMixer::Silence));
}

// Sets the three saved groups only, so the levels of single music tracks stay as they were.
void AudioSettingsService::Apply() {
    SetLevel(AudioGroup::Master, Data().mainVolume);
    SetLevel(AudioGroup::Music, Data().muteMusic ? 0 : Data().musicVolume);
    SetLevel(AudioGroup::Sfx, Data().muteSfx ? 0 : Data().sfxVolume);
}

void AudioSettingsService::ApplyAndSave() {
    Apply();
    Save();
}

} // namespace CodeBase::Settings
