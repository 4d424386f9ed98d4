#pragma once

#include "CodeBase/Cutscene/CutsceneHud.h"
#include "CodeBase/Cutscene/CutsceneStarter.h"
#include "CodeBase/SceneManagement/SceneConfig.h"
#include "Engine/Cinematics/VirtualCamera.h"
#include "Engine/Injection/LifetimeScope.h"

namespace CodeBase::Cutscene {

/// The scope of a scene that plays one cutscene and then loads the next scene.
class CutsceneScope : public LifetimeScope {
public:
    static void Describe(Type<CutsceneScope>& type);

private:
    void Configure(ContainerBuilder& builder) override;

    Ref<CutsceneStarter> cutsceneStarter;
    Ref<CutsceneHud> cutsceneHud;
    Ref<VirtualCamera> virtualCamera; ///< The one that the player may turn.
    SceneManagement::SceneConfig nextSceneConfig;
};

} // namespace CodeBase::Cutscene
