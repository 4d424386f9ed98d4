/*
 * Turns the raw events of sliders, toggles, dropdowns and buttons into the events that the
 * settings panels offer. In the four sub-panels, OnCreate joins the controls to the events of the
 * panel, while SettingsView does this in Construct, which its owner calls. Values pass through
 * unchanged, apart from those of the two mute switches, which are turned round.
 */
#include "CodeBase/Settings/SettingsView.h"

namespace CodeBase::Settings {

void AudioSettingsView::Describe(Type<AudioSettingsView>& type) {
    type.Base<UiPanel>()
        .Field("musicVolume", &AudioSettingsView::musicVolume)
        .Field("sfxVolume", &AudioSettingsView::sfxVolume)
        .Field("muteMusic", &AudioSettingsView::muteMusic)
        .Field("muteSfx", &AudioSettingsView::muteSfx);
}

void AudioSettingsView::OnCreate() {
    musicVolume->OnValueChanged.Subscribe(this, [this](float volume) { OnMusicVolumeChanged(volume); });
    sfxVolume->OnValueChanged.Subscribe(this, [this](float volume) { OnSfxVolumeChanged(volume); });
    // The toggle says whether the music is heard, the event whether it is muted: switching it on
    // passes true in and raises false.
    muteMusic->OnValueChanged.Subscribe(this, [this](bool heard) { OnMuteMusicChanged(!heard); });
    muteSfx->OnValueChanged.Subscribe(this, [this](bool heard) { OnMuteSfxChanged(!heard); });
}

void InputSettingsView::Describe(Type<InputSettingsView>& type) {
    type.Base<UiPanel>().Field("sensitivity", &InputSettingsView::sensitivity);
}

void InputSettingsView::SetSensitivity(float value, float min, float max) {
    // The limits go in first, so the value is set on a slider that already has its new range, such
    // as 10 on one from 5 to 15.
    sensitivity->SetRange(min, max);
    sensitivity->SetValueWithoutNotify(value);
}

void InputSettingsView::OnCreate() {
    sensitivity->OnValueChanged.Subscribe(this, [this](float value) { OnSensitivityChanged(value); });
}

void GraphicsSettingsView::Describe(Type<GraphicsSettingsView>& type) {
    type.Base<UiPanel>().Field("graphicsQuality", &GraphicsSettingsView::graphicsQuality);
}

void GraphicsSettingsView::OnCreate() {
    graphicsQuality->OnValueChanged.Subscribe(this, [this](int index) { OnGraphicsQualityChanged(index); });
}

void LanguageSettingsView::Describe(Type<LanguageSettingsView>& type) {
    type.Base<UiPanel>().Field("language", &LanguageSettingsView::language);
}

void LanguageSettingsView::OnCreate() {
    language->OnValueChanged.Subscribe(this, [this](int index) { OnLanguageChanged(index); });
}

void SettingsView::Describe(Type<SettingsView>& type) {
    type.Base<UiPanel>()
        .Field("closeBtn", &SettingsView::closeBtn)
        .Field("mainMenuButton", &SettingsView::mainMenuButton)
        .Field("audioSettingsView", &SettingsView::audioSettingsView)
        .Field("inputSettingsView", &SettingsView::inputSettingsView)
        .Field("languageSettingsView", &SettingsView::languageSettingsView)
        .Field("graphicsSettingsView", &SettingsView::graphicsSettingsView);
}

void SettingsView::Construct() {
    closeBtn->OnClick.Subscribe(this, [this] {
        Hide();
        OnClose();
    });
    mainMenuButton->OnClick.Subscribe(this, [this] { OnMenu(); });
    // The screen starts out hidden and waits for ShowSettings.
    Hide();
}

} // namespace CodeBase::Settings
