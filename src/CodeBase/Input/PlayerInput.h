#pragma once

#include "CodeBase/Input/ActionMaps.h"

namespace CodeBase::Input {

/// The game's action table, with its maps and actions looked up once. Every map is disabled at first.
class PlayerInput {
public:
    InputActionAsset& Asset() { return _asset; }
    void Enable() { _asset.Enable(); }
    void Disable() { _asset.Disable(); }
    /// "Map/Action"; fails when there is none.
    InputAction& FindAction(std::string_view path) const { return _asset.FindAction(path); }
    /// Every action of the table, map after map.
    std::vector<Ref<InputAction>> Actions() const {
        std::vector<Ref<InputAction>> actions;
        for (const Owned<InputActionMap>& map : _asset.Maps())
            for (const Owned<InputAction>& action : map->Actions())
                actions.emplace_back(*action);
        return actions;
    }

    // The schemes name the devices of each kind of player; they select nothing.
    const std::vector<ControlScheme>& ControlSchemes() const { return _asset.ControlSchemes(); }
    const ControlScheme& KeyboardMouseScheme() const { return _asset.FindScheme("Keyboard&Mouse"); }
    const ControlScheme& GamepadScheme() const { return _asset.FindScheme("Gamepad"); }
    const ControlScheme& TouchScheme() const { return _asset.FindScheme("Touch"); }
    const ControlScheme& JoystickScheme() const { return _asset.FindScheme("Joystick"); }
    const ControlScheme& XRScheme() const { return _asset.FindScheme("XR"); }

    PlayerActions& Player() { return _player; }
    UIActions& UI() { return _ui; }
    PlayerLookActions& PlayerLook() { return _playerLook; }
    PauseActions& Pause() { return _pause; }
    PauseWebActions& PauseWeb() { return _pauseWeb; }
    NumbersActions& Numbers() { return _numbers; }
    InventoryActions& Inventory() { return _inventory; }
    InteractionActions& Interaction() { return _interaction; }
    GameplayActions& Gameplay() { return _gameplay; }
    PointerActions& Pointer() { return _pointer; }

private:
    static const std::string_view Table;

    InputActionAsset _asset{Table};
    PlayerActions _player{_asset.FindMap("Player")};
    UIActions _ui{_asset.FindMap("UI")};
    PlayerLookActions _playerLook{_asset.FindMap("PlayerLook")};
    PauseActions _pause{_asset.FindMap("Pause")};
    PauseWebActions _pauseWeb{_asset.FindMap("PauseWeb")};
    NumbersActions _numbers{_asset.FindMap("Numbers")};
    InventoryActions _inventory{_asset.FindMap("Inventory")};
    InteractionActions _interaction{_asset.FindMap("Interaction")};
    GameplayActions _gameplay{_asset.FindMap("Gameplay")};
    PointerActions _pointer{_asset.FindMap("Pointer")};
};

} // namespace CodeBase::Input
