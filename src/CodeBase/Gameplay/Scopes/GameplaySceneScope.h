#pragma once

#include "CodeBase/Cutscene/CutsceneHud.h"
#include "CodeBase/Flow/ComponentsRegistry.h"
#include "CodeBase/Gameplay/Levels/SceneReadyHandler.h"
#include "CodeBase/Utility/Installers.h"
#include "Engine/Injection/LifetimeScope.h"

namespace CodeBase::Gameplay {

/// The services of one level. The level loader builds it, inside the playthrough's scope.
class GameplaySceneScope : public LifetimeScope {
public:
    static void Describe(Type<GameplaySceneScope>& type);

private:
    bool BuildsItself() const override { return false; }
    void Configure(ContainerBuilder& builder) override;

    RefList<Utility::SceneInstaller> installers;
    Ref<Flow::ComponentsRegistry> componentsRegistry;
    Ref<SceneReadyHandler> sceneReadyHandler;
    Ref<Cutscene::CutsceneHud> cutsceneHud;
};

} // namespace CodeBase::Gameplay
