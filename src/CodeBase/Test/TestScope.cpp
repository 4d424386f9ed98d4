/*
 * Builds a small game around one scene: Configure registers the player, noise, input, interaction,
 * parkour and graph systems, and TestFlow starts them. As the entry point, TestFlow first loads
 * and constructs, then switches the systems on one by one. Systems are resolved in that flow, not
 * in Configure, which only fills the builder.
 */
#include "CodeBase/Test/TestScope.h"

#include "CodeBase/Flow/Graph/SceneFlowGraphSystem.h"
#include "CodeBase/Flow/ScopeFlow.h"
#include "CodeBase/Flow/UpdateSystem.h"
#include "CodeBase/Input/CursorProvider.h"
#include "CodeBase/Input/InputSystem.h"
#include "CodeBase/Interactive/InteractiveSystem.h"
#include "CodeBase/NoiseSystem/NoiseEventsSystem.h"
#include "CodeBase/Parkour/ParkourSystem.h"
#include "CodeBase/Player/PlayerInterfaces.h"
#include "CodeBase/Player/Register.h"
#include "CodeBase/Settings/ISettingsViewProxy.h"

namespace CodeBase::Test {
namespace {

class TestFlow : public Flow::ScopeFlow {
public:
    /// Asking for the input system is what creates it.
    TestFlow(Resolver& scope, Input::IInputSystem&) : ScopeFlow(scope), _scope(scope) {}

private:
    Task<> PrepareSystems() override {
        // Comes first because the steps below use loaded panels and constructed services.
        co_await LoadAndConstruct();
        auto& settings = _scope.Resolve<Settings::ISettingsViewProxy>();
        // There is no main menu to go to here, so the menu button just closes the screen.
        settings.OnLoadMainMenu.Subscribe(this, [&settings] { settings.HideSettings(); });

        _scope.Resolve<Input::ICursorProvider>().HideCursor();
        _scope.Resolve<Flow::IUpdateSystem>().Start();
        _scope.Resolve<Input::IMobileInputProxy>().Show();
        _scope.Resolve<Player::ICameraLook>().SetActive(true);
        _scope.Resolve<Player::IPlayerMovement>().SetActive(true);
        StartGraphs();
    }

    /// Doors and vaults are worked by their graphs.
    void StartGraphs() {
        // The scene's components get their dependencies before a graph can run and use them.
        _scope.Resolve<Flow::ComponentsRegistry>().InjectAutoRegisterBehaviours(_scope);
        auto& graphs = _scope.Resolve<Flow::ISceneFlowGraphSystem>();
        graphs.StartGraphs();
        graphs.SetActive(true);
        // Interaction is switched on after the graphs, so that what the player uses has a running
        // graph to answer.
        _scope.Resolve<Interactive::IInteractiveSystem>().SetActive(true);
        _scope.Resolve<Player::ILockedCursorRaycaster>().SetActiveLockedCursorRaycaster(true);
    }

    Resolver& _scope;
};

} // namespace

void TestScope::Configure(ContainerBuilder& builder) {
    Utility::Install<Player::PlayerInstaller>(builder);
    Utility::Install<NoiseSystem::NoiseSystemInstaller>(builder);
    builder.Register<Input::MobileInputProxy>(Lifetime::Singleton).AsImplementedInterfaces();
    builder.Register<Input::InputSystem>(Lifetime::Scoped).AsImplementedInterfaces();
    builder.Register<Flow::UpdateSystem>(Lifetime::Scoped).AsImplementedInterfaces();
    // The registry must sit on the same object as this scope, since it is looked up there.
    builder.RegisterInstance(Owner().GetComponent<Flow::ComponentsRegistry>());
    Utility::Install<Interactive::InteractiveInstaller>(builder);
    Utility::Install<Parkour::ParkourInstaller>(builder);
    Utility::Install<Flow::SceneFlowGraphInstaller>(builder);
    builder.RegisterEntryPoint<TestFlow>();
}

} // namespace CodeBase::Test
