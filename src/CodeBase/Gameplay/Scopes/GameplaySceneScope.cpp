#include "CodeBase/Gameplay/Scopes/GameplaySceneScope.h"

#include "CodeBase/Ai/NpcHandler.h"
#include "CodeBase/Environment/BackgroundMusicService.h"
#include "CodeBase/Flow/Graph/SceneFlowGraphSystem.h"
#include "CodeBase/Flow/ScopeFlow.h"
#include "CodeBase/Flow/UpdateSystem.h"
#include "CodeBase/Gameplay/Levels/SceneChanger.h"
#include "CodeBase/IKToolkit/IKInstaller.h"
#include "CodeBase/Input/InputSystem.h"

namespace CodeBase::Gameplay {
namespace {

/// Prepares the level's services.
class GameplaySceneFlow : public Flow::ScopeFlow {
public:
    /// The input system is asked for only so that it exists before anything is loaded.
    GameplaySceneFlow(Input::IInputSystem&, Resolver& scope) : ScopeFlow(scope) {}

private:
    Task<> PrepareSystems() override { co_await LoadAndConstruct(); }
};

} // namespace

void GameplaySceneScope::Describe(Type<GameplaySceneScope>& type) {
    type.Base<LifetimeScope>()
        .Field("installers", &GameplaySceneScope::installers)
        .Field("componentsRegistry", &GameplaySceneScope::componentsRegistry)
        .FormerlyNamed("serviceRegistry")
        .Field("sceneReadyHandler", &GameplaySceneScope::sceneReadyHandler);
}

// The order here is the order in which services are loaded, constructed and ticked.
void GameplaySceneScope::Configure(ContainerBuilder& builder) {
    for (const auto& installer : installers)
        Utility::Install(builder, *installer);
    builder.RegisterInstance(componentsRegistry);
    builder.RegisterInstance(sceneReadyHandler);

    builder.Register<Input::InputSystem>(Lifetime::Scoped).AsImplementedInterfaces();
    builder.Register<Flow::UpdateSystem>(Lifetime::Scoped).AsImplementedInterfaces();
    builder.Register<GameplaySceneHandler>(Lifetime::Scoped).AsImplementedInterfaces();
    builder.Register<Ai::PlayerDetectionHandler>(Lifetime::Scoped).AsSelf().AsImplementedInterfaces();
    builder.Register<Environment::BackgroundMusicService>(Lifetime::Scoped).AsImplementedInterfaces();
    Utility::Install<Flow::SceneFlowGraphInstaller>(builder);
    builder.Register<IKToolkit::IKInstaller>(Lifetime::Scoped).AsSelf().AsImplementedInterfaces();
    builder.RegisterEntryPoint<GameplaySceneFlow>();
}

} // namespace CodeBase::Gameplay
