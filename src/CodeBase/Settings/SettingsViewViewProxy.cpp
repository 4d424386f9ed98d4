/*
 * Loads the settings panel, fills its controls from the services and sends the player's changes
 * back to them. LoadAsync must finish before Construct, which needs the panel. The services must
 * be loaded by then too, and the graphics service constructed, or its preset list is still empty.
 */
#include "CodeBase/Settings/SettingsViewViewProxy.h"

#include "CodeBase/Utility/RuntimeConstants.h"

namespace CodeBase::Settings {

using namespace Utility::LocalizationExtensions;

SettingsViewViewProxy::SettingsViewViewProxy(IAudioService& audio, IGraphicsService& graphics,
                                             ILanguageService& language, IInputSettingsService& input)
    : PanelOwner(Utility::RuntimeConstants::AssetKeys::UI::SettingsView), _audio(audio), _graphics(graphics),
      _language(language), _input(input) {}

Task<> SettingsViewViewProxy::LoadAsync() {
    co_await PanelOwner::LoadAsync();
    // The panel has to outlast the scene it was loaded in, because this proxy goes on using it.
    KeepAcrossScenes(View().Owner());
}

void SettingsViewViewProxy::Construct() {
    View().Construct();
    View().OnMenu.Subscribe(this, [this] { OnLoadMainMenu(); });
    View().OnClose.Subscribe(this, [this] { OnSettingsClose(); });
    BindAudio();
    BindInput();
    BindGraphics();
    // Not awaited, so Construct can return before the language list is filled.
    BindLanguage();
}

void SettingsViewViewProxy::BindAudio() {
    AudioSettingsView& view = View().Audio();
    // Values go in before the handlers are attached, here and in the other Bind methods, so
    // filling the panel cannot be taken for a change by the player.
    view.SetMusicVolume(_audio.MusicVolume());
    view.OnMusicVolumeChanged.Subscribe(this, [this](float volume) { _audio.ChangeVolume(AudioGroup::Music, volume); });
    view.SetSfxVolume(_audio.SfxVolume());
    view.OnSfxVolumeChanged.Subscribe(this, [this](float volume) { _audio.ChangeVolume(AudioGroup::Sfx, volume); });
    view.SetMuteMusic(_audio.IsMusicMute());
    view.OnMuteMusicChanged.Subscribe(&_audio, &IAudioService::SetMuteMusic);
    view.SetMuteSfx(_audio.IsSfxMute());
    view.OnMuteSfxChanged.Subscribe(&_audio, &IAudioService::SetMuteSfx);
}

void SettingsViewViewProxy::BindInput() {
    View().Input().SetSensitivity(_input.Sensitivity(), _input.MinSens(), _input.MaxSens());
    View().Input().OnSensitivityChanged.Subscribe(&_input, &IInputSettingsService::SetSensitivity);
}

void SettingsViewViewProxy::BindGraphics() {
    std::vector<Utility::LocalizedStringWrapper> names;
    for (const std::string& preset : _graphics.GraphicsPresets())
        names.push_back(GetLocalizedSetting(preset));
    // The names keep the order of the presets, so the index picked in the list is the level passed
    // to SetQualitySettingsAsync.
    View().Graphics().Init(std::move(names), _graphics.SelectedGraphics());
    View().Graphics().OnGraphicsQualityChanged.Subscribe(&_graphics, &IGraphicsService::SetQualitySettingsAsync);
}

Task<> SettingsViewViewProxy::BindLanguage() {
    const int selected = co_await GetSelectedLocaleIndex();
    View().Language().Init(GetLocaleStringWrappers(), selected);
    View().Language().OnLanguageChanged.Subscribe(&_language, &ILanguageService::SetLocalAsync);
}

} // namespace CodeBase::Settings
