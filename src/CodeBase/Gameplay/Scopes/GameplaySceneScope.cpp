/*
 * Assembles the services of one level and starts its state machine. `Configure` first takes in
 * what the level's content supplies, then registers systems, states and installers, and last the
 * flow as entry point. The flow loads and constructs all of them before it enters
 * `PrepareSceneState`, from which the level goes on by itself.
 */
#include "CodeBase/Gameplay/Scopes/GameplaySceneScope.h"

#include "CodeBase/Ai/NpcHandler.h"
#include "CodeBase/CheatMenu/CheatService.h"
#include "CodeBase/Cutscene/CutsceneState.h"
#include "CodeBase/Environment/BackgroundMusicService.h"
#include "CodeBase/Flow/Graph/SceneFlowGraphSystem.h"
#include "CodeBase/Flow/ScopeFlow.h"
#include "CodeBase/Flow/UpdateSystem.h"
#include "CodeBase/Gameplay/Boosters/Boosters.h"
#include "CodeBase/Gameplay/Endings/EndingSystem.h"
#include "CodeBase/Gameplay/Hiding/Hiding.h"
#include "CodeBase/Gameplay/Levels/SceneChanger.h"
#include "CodeBase/Gameplay/States/MainState.h"
#include "CodeBase/Gameplay/States/PauseState.h"
#include "CodeBase/Gameplay/States/PrepareSceneState.h"
#include "CodeBase/Gameplay/States/StateMachineHistoryGui.h"
#include "CodeBase/Gameplay/Tutorial/TutorialState.h"
#include "CodeBase/IKToolkit/IKInstaller.h"
#include "CodeBase/Input/InputSystem.h"
#include "CodeBase/Inventory/Register.h"
#include "CodeBase/Parkour/ParkourSystem.h"
#include "CodeBase/Quests/Register.h"

namespace CodeBase::Gameplay {
namespace {

/// Prepares the level's services and hands the level to its state machine.
class GameplaySceneFlow : public Flow::ScopeFlow {
public:
    /// The input system is asked for only so that it exists before anything is loaded.
    GameplaySceneFlow(Input::IInputSystem&, Resolver& scope, Flow::IStateMachine& stateMachine)
        : ScopeFlow(scope), _stateMachine(stateMachine) {}

private:
    // Loading must be over before the state is entered, because `PrepareSceneState` reads the
    // tutorial data that its `LoadAsync` stores. With cheats enabled the machine must really be a
    // `StackStateMachine`: the cast is to a reference and throws `std::bad_cast` otherwise.
    Task<> PrepareSystems() override {
        co_await LoadAndConstruct();
        if (Subsystem<CheatMenu::CheatOptions>().enabled)
            SpawnHistoryDebugger(dynamic_cast<StackStateMachine&>(_stateMachine));
        _stateMachine.Enter<PrepareSceneState>();
    }

    Flow::IStateMachine& _stateMachine;
};

} // namespace

// The former name belongs to the field added just before it, `componentsRegistry`, so the two
// lines have to stay together.
void GameplaySceneScope::Describe(Type<GameplaySceneScope>& type) {
    type.Base<LifetimeScope>()
        .Field("installers", &GameplaySceneScope::installers)
        .Field("componentsRegistry", &GameplaySceneScope::componentsRegistry)
        .FormerlyNamed("serviceRegistry")
        .Field("sceneReadyHandler", &GameplaySceneScope::sceneReadyHandler)
        .Field("cutsceneHud", &GameplaySceneScope::cutsceneHud);
}

// The order here is the order in which services are loaded, constructed and ticked.
void GameplaySceneScope::Configure(ContainerBuilder& builder) {
    // The level's own installers run first, which puts their services ahead of the common ones in
    // the order above. This overload takes an existing installer object, while the calls further
    // down name a type.
    for (const auto& installer : installers)
        Utility::Install(builder, *installer);
    // These three objects come from the level's content, so the container is handed the instances
    // and does not create them.
    builder.RegisterInstance(componentsRegistry);
    builder.RegisterInstance(sceneReadyHandler);
    builder.RegisterInstance(cutsceneHud);

    builder.Register<Input::InputSystem>(Lifetime::Scoped).AsImplementedInterfaces();
    builder.Register<Flow::UpdateSystem>(Lifetime::Scoped).AsImplementedInterfaces();
    // The machine receives the registered states as a list of `IState`, so a state must be
    // registered under that interface to be found. It names `MainState` as its base state.
    builder.Register<GameplayStateMachine>(Lifetime::Scoped).AsImplementedInterfaces();
    // Registered under its own type, as it is taken by the states as a class.
    builder.Register<PlayControls>(Lifetime::Scoped);
    // The pause action can reach all three of these states. Each one checks `IsCurrent` before it
    // acts, so a state that is not current ignores it: preparation skips, play opens the pause
    // menu, and the pause menu closes.
    builder.Register<PrepareSceneState>(Lifetime::Scoped).AsImplementedInterfaces().As<Input::PauseActionsListener>();
    builder.Register<MainState>(Lifetime::Scoped).AsImplementedInterfaces().As<Input::PauseActionsListener>();
    builder.Register<PauseState>(Lifetime::Scoped).AsImplementedInterfaces().As<Input::PauseActionsListener>();
    builder.Register<Cutscene::CutsceneSystem>(Lifetime::Scoped).AsSelf().AsImplementedInterfaces();
    builder.Register<Cutscene::CutsceneState>(Lifetime::Scoped).AsImplementedInterfaces();
    builder.Register<GameplaySceneHandler>(Lifetime::Scoped).AsImplementedInterfaces();
    // `PlayControls` takes the class itself, hence `AsSelf`.
    builder.Register<Ai::NpcHandler>(Lifetime::Scoped).AsSelf().AsImplementedInterfaces();
    builder.Register<Ai::PlayerDetectionHandler>(Lifetime::Scoped).AsSelf().AsImplementedInterfaces();
    builder.Register<IKToolkit::IKInstaller>(Lifetime::Scoped).AsSelf().AsImplementedInterfaces();
    builder.Register<Environment::BackgroundMusicService>(Lifetime::Scoped).AsImplementedInterfaces();
    Utility::Install<Interactive::InteractiveInstaller>(builder);
    Utility::Install<Inventory::InventorySceneInstaller>(builder);
    Utility::Install<Parkour::ParkourInstaller>(builder);
    Utility::Install<Flow::SceneFlowGraphInstaller>(builder);
    Utility::Install<Quests::QuestSceneInstaller>(builder);
    Utility::Install<BoostersSceneInstaller>(builder);
    Utility::Install<EndingSceneInstaller>(builder);
    Utility::Install<TutorialInstaller>(builder);
    builder.Register<HidingSystem>(Lifetime::Scoped).AsSelf().AsImplementedInterfaces();
    builder.Register<HidingState>(Lifetime::Scoped).AsImplementedInterfaces();
    builder.RegisterEntryPoint<GameplaySceneFlow>();
}

} // namespace CodeBase::Gameplay
