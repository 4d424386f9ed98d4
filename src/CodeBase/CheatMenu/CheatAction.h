/*
 * Defines the key bindings that toggle the cheat panel and routes them to typed actions. The table
 * is parsed into an action asset, and DefaultActions looks its action up there by name.
 */
#pragma once

#include "CodeBase/Input/MapActions.h"

namespace CodeBase::CheatMenu {

class IDefaultActions : public virtual Object {
public:
    virtual void OnTogglePanel(const InputContext& context) = 0;
};

struct DefaultActions : Input::MapActions<IDefaultActions> {
    using MapActions::MapActions;
    // The name must match the action in the table below.
    InputAction& togglePanel = Route("TogglePanel", &IDefaultActions::OnTogglePanel);
};

/// The developers' action table, disabled at first.
class CheatAction {
public:
    InputActionAsset& Asset() { return _asset; }
    void Enable() { _asset.Enable(); }
    void Disable() { _asset.Disable(); }
    DefaultActions& Default() { return _default; }

private:
    static constexpr std::string_view Table = R"({"name": "CheatAction", "controlSchemes": [], "maps": [{
        "name": "Default",
        "actions": [{"name": "TogglePanel", "type": "Button"}],
        "bindings": [{"action": "TogglePanel", "path": "<Keyboard>/backquote"},
                     {"action": "TogglePanel", "path": "<Keyboard>/backslash"}]}]})";

    // Must stay declared before _default: members are initialized in declaration order, and
    // _default is built from a map of this asset.
    InputActionAsset _asset{Table};
    DefaultActions _default{_asset.FindMap("Default")};
};

} // namespace CodeBase::CheatMenu
