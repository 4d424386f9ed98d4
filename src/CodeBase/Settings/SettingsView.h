/*
 * Models the settings screen as one panel that holds four smaller ones, for sound, input, language
 * and graphics. A sub-panel works in two directions: its setters or Init put the current state
 * into the controls, and its events tell what the player changed. The panels do not know the
 * services; SettingsViewViewProxy fills them and listens. The control references are private, so
 * outside code goes through these methods.
 */
#pragma once

#include "CodeBase/Utility/LocalizedWidgets.h"
#include "CodeBase/Utility/UiPanel.h"

// The setters of these panels change what a control shows and raise no event.

namespace CodeBase::Settings {

/// A switch that is on means that its sound is heard.
class AudioSettingsView : public Utility::UiPanel {
public:
    static void Describe(Type<AudioSettingsView>& type);

    void SetMusicVolume(float volume) { musicVolume->SetValueWithoutNotify(volume); }
    void SetSfxVolume(float volume) { sfxVolume->SetValueWithoutNotify(volume); }
    // Turned round because the toggle shows sound, not silence: a mute of true switches it off.
    // OnCreate turns the toggle's value back before raising OnMuteMusicChanged, so callers deal in
    // mute both ways.
    void SetMuteMusic(bool mute) { muteMusic->SetIsOnWithoutNotify(!mute); }
    void SetMuteSfx(bool mute) { muteSfx->SetIsOnWithoutNotify(!mute); }

    Event<float> OnMusicVolumeChanged, OnSfxVolumeChanged;
    Event<bool> OnMuteMusicChanged, OnMuteSfxChanged;

private:
    void OnCreate() override;

    Ref<Slider> musicVolume, sfxVolume;
    Ref<Toggle> muteMusic, muteSfx;
};

class InputSettingsView : public Utility::UiPanel {
public:
    static void Describe(Type<InputSettingsView>& type);

    void SetSensitivity(float value, float min, float max);

    Event<float> OnSensitivityChanged;

private:
    void OnCreate() override;

    Ref<Slider> sensitivity;
};

class GraphicsSettingsView : public Utility::UiPanel {
public:
    static void Describe(Type<GraphicsSettingsView>& type);

    // The position of an option is what OnGraphicsQualityChanged later reports, so the options
    // must come in the order of the quality levels.
    void Init(std::vector<Utility::LocalizedStringWrapper> options, int selectedIndex) {
        graphicsQuality->Init(std::move(options), selectedIndex);
    }

    Event<int> OnGraphicsQualityChanged;

private:
    void OnCreate() override;

    Ref<Utility::LocalizedDropdown> graphicsQuality;
};

class LanguageSettingsView : public Utility::UiPanel {
public:
    static void Describe(Type<LanguageSettingsView>& type);

    void Init(std::vector<Utility::LocalizedStringWrapper> options, int selectedIndex) {
        language->Init(std::move(options), selectedIndex);
    }
    /// Hides the whole row.
    void HideLocaleSelector() { language->Owner().Parent()->SetActive(false); }

    Event<int> OnLanguageChanged;

private:
    void OnCreate() override;

    Ref<Utility::LocalizedDropdown> language;
};

class SettingsView : public Utility::UiPanel {
public:
    static void Describe(Type<SettingsView>& type);

    // To be called once the references are set, as it uses both buttons at once.
    void Construct();
    // Acts on the object that carries the button, not on the button alone.
    void SetActiveMenuBtn(bool active) { mainMenuButton->Owner().SetActive(active); }
    void HideLocalSelector() { languageSettingsView->HideLocaleSelector(); }

    AudioSettingsView& Audio() const { return *audioSettingsView; }
    InputSettingsView& Input() const { return *inputSettingsView; }
    LanguageSettingsView& Language() const { return *languageSettingsView; }
    GraphicsSettingsView& Graphics() const { return *graphicsSettingsView; }

    /// Raised once the panel is hidden.
    Event<> OnClose;
    /// The panel stays shown; the receiver hides it.
    Event<> OnMenu;

private:
    Ref<Button> closeBtn, mainMenuButton;
    Ref<AudioSettingsView> audioSettingsView;
    Ref<InputSettingsView> inputSettingsView;
    Ref<LanguageSettingsView> languageSettingsView;
    Ref<GraphicsSettingsView> graphicsSettingsView;
};

} // namespace CodeBase::Settings
