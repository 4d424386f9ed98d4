/*
 * Declares the scope at the top of the container hierarchy, with the scene objects it shares
 * through injection.
 */
#pragma once

#include "CodeBase/SceneManagement/LoadingScreen.h"
#include "CodeBase/Settings/SfxService.h"
#include "CodeBase/Utility/PlatformDetector.h"
#include "Engine/Injection/LifetimeScope.h"

namespace CodeBase::Bootstrap {

/// The root scope: the services that live for the whole run.
class BootstrapScope : public LifetimeScope {
public:
    static void Describe(Type<BootstrapScope>& type);

private:
    bool IsRoot() const override { return true; }
    // Scene changes would otherwise destroy the owner, and with it the scope and its singletons.
    void OnCreate() override { KeepAcrossScenes(Owner()); }
    void Configure(ContainerBuilder& builder) override;

    Ref<SceneManagement::LoadingScreen> loadingScreen;
    Ref<Settings::SfxAudioSource> sfxAudioSource;
    Ref<Utility::PlatformDetector> platformDetector;
};

} // namespace CodeBase::Bootstrap
