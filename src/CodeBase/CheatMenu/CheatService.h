#pragma once

#include "CodeBase/CheatMenu/CheatAction.h"
#include "CodeBase/CheatMenu/CheatPanel.h"
#include "CodeBase/Flow/LifeCycle.h"
#include "CodeBase/Input/CursorProvider.h"
#include "CodeBase/ResourceManagement/LoadUnit.h"
#include "CodeBase/Utility/Installers.h"

namespace CodeBase::CheatMenu {

/// Shows and hides the cheat panel by a key.
class CheatService : public ResourceManagement::LoadUnit, public Flow::Constructed, public virtual IDisposable {
public:
    CheatService(Input::ICursorProvider& cursor, CheatPanel& panel);

    /// The one created last.
    static Ref<CheatService> Instance();

    Task<> LoadAsync() override { return {}; }
    void Construct() override;
    void Dispose() override { _actions.reset(); }
    void AddCommand(ICheatCommand& command) { _panel->RegisterCommand(command); }

private:
    void OnTogglePanel();

    Input::ICursorProvider& _cursor;
    Ref<CheatPanel> _panel;
    std::optional<CheatAction> _actions;
    bool _isVisible = false;
};

/// Whether this run has the developers' tools: only in a build with the CMake option OFFAIR_CHEATS, or in a test.
struct CheatOptions : virtual Object {
    CheatOptions();

    bool enabled;
};

/// Registers nothing unless cheats are enabled.
class CheatInstaller : public virtual Utility::IInstaller {
public:
    void Register(ContainerBuilder& builder) override;
};

void RegisterCheatMenu(Runtime& runtime);

} // namespace CodeBase::CheatMenu
