#pragma once

#include "Engine/Core/Json.h"
#include "Engine/Input/InputAction.h"

namespace Engine {

class InputActionMap : public virtual Object {
public:
    explicit InputActionMap(const Json& json);

    const std::string& Name() const { return _name; }
    const std::vector<Owned<InputAction>>& Actions() const { return _actions; }
    /// Fails when there is none of that name.
    InputAction& FindAction(std::string_view name) const;

    void Enable();
    void Disable();
    bool IsEnabled() const;

private:
    std::string _name;
    std::vector<Owned<InputAction>> _actions;
};

/// A named group of devices. Schemes select nothing: every binding is live on every device.
struct ControlScheme {
    std::string name;
    std::vector<std::string> devices;
};

/// A table of action maps, all disabled at first. Its actions notify in the input phase, in table order.
///
///   {"name": "...", "controlSchemes": [{"name": "Gamepad", "devices": ["<Gamepad>"]}], "maps": [{"name": "...",
///     "actions": [{"name": "Jump", "type": "Button", "interactions": "Press", "initialStateCheck": false}],
///     "bindings": [{"action": "Jump", "path": "<Keyboard>/space", "interactions": "Press(behavior=1)"}]}]}
///
/// A binding with "isComposite" and the path "2DVector" or "Dpad" joins the bindings after it that have
/// "isPartOfComposite" and the name "up", "down", "left" or "right".
class InputActionAsset : public virtual Object {
public:
    explicit InputActionAsset(std::string_view table);

    /// These fail when there is none of that name. An action is named "Map/Action".
    InputActionMap& FindMap(std::string_view name) const;
    InputAction& FindAction(std::string_view path) const;
    const ControlScheme& FindScheme(std::string_view name) const;

    const std::vector<Owned<InputActionMap>>& Maps() const { return _maps; }
    const std::vector<ControlScheme>& ControlSchemes() const { return _schemes; }

    void Enable();
    void Disable();

private:
    void Update();

    std::vector<Owned<InputActionMap>> _maps;
    std::vector<ControlScheme> _schemes;
    float _lastFrameTime = 0;
};

} // namespace Engine
