/*
 * Makes the settings code known to the rest of the program in two ways: the installer puts the
 * services in the container, and RegisterSettings adds the asset and view types to the runtime.
 */
#include "CodeBase/Settings/Register.h"

#include "CodeBase/Settings/Difficulty.h"
#include "CodeBase/Settings/GraphicsService.h"
#include "CodeBase/Settings/InputSettings.h"
#include "CodeBase/Settings/LanguageService.h"
#include "CodeBase/Settings/SettingsViewViewProxy.h"
#include "CodeBase/Settings/SfxService.h"

namespace CodeBase::Settings {

// Singletons, so that the screen and other users of a service share one instance, and with it one
// loaded record.
void SettingsInstaller::Register(ContainerBuilder& builder) {
    builder.Register<AudioSettingsService>(Lifetime::Singleton).AsImplementedInterfaces();
    builder.Register<SfxService>(Lifetime::Singleton).AsImplementedInterfaces();
    builder.Register<DifficultyService>(Lifetime::Singleton).AsImplementedInterfaces();
    builder.Register<GraphicsService>(Lifetime::Singleton).AsImplementedInterfaces();
    builder.Register<InputSettingsService>(Lifetime::Singleton).AsImplementedInterfaces();
    builder.Register<LanguageService>(Lifetime::Singleton).AsImplementedInterfaces();
    builder.Register<SettingsViewViewProxy>(Lifetime::Singleton).AsImplementedInterfaces();
}

void RegisterSettings(Runtime& runtime) {
    runtime.Types().Add<DifficultyConfigsRepository, DefaultSettingsRepository>();
    runtime.Types()
        .Add<SettingsView, AudioSettingsView, InputSettingsView, GraphicsSettingsView, LanguageSettingsView>();
    // The node types are local to SfxService.cpp, so only that file can name them.
    RegisterSfx(runtime);
}

} // namespace CodeBase::Settings
