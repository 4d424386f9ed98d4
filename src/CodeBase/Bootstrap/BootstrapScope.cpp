/*
 * Fills the root container with the game-wide services. Objects set on the scope are registered as
 * ready instances, features add their own services through installers, and the rest are singletons
 * registered here. BootstrapFlow is the entry point that uses them to start the game.
 */
#include "CodeBase/Bootstrap/BootstrapScope.h"

#include "CodeBase/Ad/AdServices.h"
#include "CodeBase/Analytics/AnalyticsService.h"
#include "CodeBase/Bootstrap/BootstrapFlow.h"
#include "CodeBase/Collectibles/Register.h"
#include "CodeBase/ContentUnlock/UnlockSystem.h"
#include "CodeBase/DataStorage/RuntimeValueRegistry.h"
#include "CodeBase/Input/CursorProvider.h"
#include "CodeBase/Progress/ProgressService.h"
#include "CodeBase/SaveLoad/SaveLoadService.h"
#include "CodeBase/Settings/Register.h"
#include "CodeBase/Utility/Installers.h"

namespace CodeBase::Bootstrap {

void BootstrapScope::Describe(Type<BootstrapScope>& type) {
    type.Base<LifetimeScope>()
        .Field("loadingScreen", &BootstrapScope::loadingScreen)
        .Field("sfxAudioSource", &BootstrapScope::sfxAudioSource)
        .Field("platformDetector", &BootstrapScope::platformDetector);
}

void BootstrapScope::Configure(ContainerBuilder& builder) {
    // These three already exist as objects of the boot scene's scope, so the container is given
    // the instances and does not create them.
    builder.RegisterInstance(loadingScreen);
    builder.RegisterInstance(sfxAudioSource);
    // Registered under the interface, so users ask for IPlatformDetector and not for the concrete
    // class.
    builder.RegisterInstance(platformDetector).As<Utility::IPlatformDetector>();

    Utility::Install<Settings::SettingsInstaller>(builder);
    Utility::Install<Ad::AdInstaller>(builder);
    Utility::Install<Collectibles::CollectiblesInstaller>(builder);
    Utility::Install<ContentUnlock::UnlockSystemInstaller>(builder);
    Utility::Install<Analytics::AnalyticsIInstaller>(builder);

    // AsImplementedInterfaces makes these services available by their interfaces; a constructor
    // that needs one should take the interface, as BootstrapFlow does with ISceneLoadService.
    builder.Register<ResourceManagement::LoadingService>(Lifetime::Singleton).AsImplementedInterfaces();
    builder.Register<SceneManagement::SceneLoadService>(Lifetime::Singleton).AsImplementedInterfaces();
    builder.Register<SaveLoad::SaveLoadService>(Lifetime::Singleton).AsImplementedInterfaces();
    builder.Register<DataStorage::RuntimeValueRegistry>(Lifetime::Singleton).AsImplementedInterfaces();
    builder.Register<Progress::ProgressService>(Lifetime::Singleton).AsImplementedInterfaces();
    builder.Register<Input::CursorProvider>(Lifetime::Singleton).AsImplementedInterfaces();
    builder.Register<SceneManagement::SceneConfigs>(Lifetime::Singleton).AsImplementedInterfaces();
    // The flow's constructor takes the scene loader and the scene configs, so both must be
    // registered in this scope.
    builder.RegisterEntryPoint<BootstrapFlow>();
}

} // namespace CodeBase::Bootstrap
