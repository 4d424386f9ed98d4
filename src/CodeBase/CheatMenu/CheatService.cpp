/*
 * Toggles the cheat panel and the cursor together, and installs the feature only when the options
 * allow it. The newest service is also kept in a subsystem, so code without injection can reach it
 * through Instance, which is empty before a service has been made.
 */
#include "CodeBase/CheatMenu/CheatService.h"

namespace CodeBase::CheatMenu {
namespace {

struct Latest : virtual Object {
    Ref<CheatService> service;
};

} // namespace

CheatService::CheatService(Input::ICursorProvider& cursor, CheatPanel& panel) : _cursor(cursor), _panel(panel) {
    Subsystem<Latest>().service = *this;
}

Ref<CheatService> CheatService::Instance() {
    return Subsystem<Latest>().service;
}

void CheatService::Construct() {
    _actions.emplace();
    _actions->Default().togglePanel.OnPerformed.Subscribe(this, &CheatService::OnTogglePanel);
    _actions->Enable();
}

void CheatService::OnTogglePanel() {
    // The flag starts false, which matches the panel hiding itself in OnCreate.
    _isVisible = !_isVisible;
    if (_isVisible) {
        _panel->Show();
        _cursor.ShowCursor();
    } else {
        _panel->Hide();
        _cursor.HideCursor();
    }
}

CheatOptions::CheatOptions() : enabled(OFFAIR_CHEATS) {}

void CheatInstaller::Register(ContainerBuilder& builder) {
    // Read once per container: changing the option later does not affect a scope already built.
    // When it is off, the panel is not even instantiated.
    if (!Subsystem<CheatOptions>().enabled)
        return;
    builder.RegisterInstance<CheatPanel>(Instantiate(*Subsystem<AssetStore>().Load<CheatPanel>("CheatPanel")));
    builder.Register<CheatService>(Lifetime::Singleton).AsSelf().AsImplementedInterfaces();
}

void RegisterCheatMenu(Runtime& runtime) {
    runtime.Types().Add<CheatPanel>();
}

} // namespace CodeBase::CheatMenu
