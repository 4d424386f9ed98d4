/*
 * Sets up the main menu's dependency scope and registers the component types it uses. Configure
 * adds the controller and the flow as an entry point, and the flow then loads and constructs what
 * the scope holds.
 */
#include "CodeBase/MainMenu/MainMenuScope.h"

#include "CodeBase/Flow/ScopeFlow.h"
#include "CodeBase/MainMenu/MainMenuController.h"
#include "Engine/UI/Selectable.h"

namespace CodeBase::MainMenu {
namespace {

class MainMenuFlow : public Flow::ScopeFlow {
public:
    explicit MainMenuFlow(Resolver& scope) : ScopeFlow(scope) {}

private:
    Task<> PrepareSystems() override { return LoadAndConstruct(); }
};

/// In a level Escape is the pause key; while this is enabled it backs out of panels.
class EscapeGoesBack : public Component {
    void OnEnable() override { Subsystem<Focus>().escapeGoesBack = true; }
    void OnDisable() override { Subsystem<Focus>().escapeGoesBack = false; }
};

} // namespace

void MainMenuScope::Describe(Type<MainMenuScope>& type) {
    type.Base<LifetimeScope>().Field("collectibleViewerHelper", &MainMenuScope::collectibleViewerHelper);
}

void MainMenuScope::Configure(ContainerBuilder& builder) {
    builder.RegisterInstance(collectibleViewerHelper);
    // Registering the interfaces as well lets the controller be found as a LoadUnit and as
    // Constructed, not just by its own type.
    builder.Register<MainMenuController>(Lifetime::Scoped).AsSelf().AsImplementedInterfaces();
    builder.RegisterEntryPoint<MainMenuFlow>();
}

void RegisterMainMenu(Runtime& runtime) {
    // EscapeGoesBack is local to this file, so it has to be registered here.
    runtime.Types().Add<MainMenuScope, MainMenuView, ActsView, EscapeGoesBack>();
}

} // namespace CodeBase::MainMenu
