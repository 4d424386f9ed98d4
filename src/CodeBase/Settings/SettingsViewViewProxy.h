/*
 * Stands between the settings screen and the game: callers use ISettingsViewProxy, while the panel
 * only raises its own events. The methods that use View() need the panel to be loaded, and the
 * Bind methods are run by Construct.
 */
#pragma once

#include "CodeBase/ResourceManagement/PanelOwner.h"
#include "CodeBase/Settings/AudioService.h"
#include "CodeBase/Settings/GraphicsService.h"
#include "CodeBase/Settings/ISettingsViewProxy.h"
#include "CodeBase/Settings/InputSettings.h"
#include "CodeBase/Settings/LanguageService.h"
#include "CodeBase/Settings/SettingsView.h"

namespace CodeBase::Settings {

/// Owns the settings screen and joins its controls to the services, which apply and save each change at once.
class SettingsViewViewProxy : public ResourceManagement::PanelOwner<SettingsView>,
                              public Flow::Constructed,
                              public virtual ISettingsViewProxy {
public:
    SettingsViewViewProxy(IAudioService& audio, IGraphicsService& graphics, ILanguageService& language,
                          IInputSettingsService& input);

    Task<> LoadAsync() override;
    void Construct() override;

    void ShowSettings() override { View().Show(); }
    void HideSettings() override { View().Hide(); }
    void SetActiveMainMenuBtn(bool active) override { View().SetActiveMenuBtn(active); }
    // Not part of ISettingsViewProxy, so a caller needs the class itself.
    void HideLanguageView() { View().HideLocalSelector(); }

private:
    void BindAudio();
    void BindInput();
    void BindGraphics();
    // A task, since the index of the selected language has to be awaited.
    Task<> BindLanguage();

    // Held by reference, so the services must outlive this proxy.
    IAudioService& _audio;
    IGraphicsService& _graphics;
    ILanguageService& _language;
    IInputSettingsService& _input;
};

} // namespace CodeBase::Settings
