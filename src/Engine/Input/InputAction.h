#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Input/Control.h"

#include <optional>

namespace Engine {

enum class ActionType {
    Value,       ///< Follows the most strongly actuated of its controls.
    Button,      ///< Performs on a press and is cancelled on the release.
    PassThrough, ///< Performs on every change of any of its controls.
};

/// When a button performs. It always starts on the press and is cancelled after the release.
enum class PressBehaviour { Press, Release, PressAndRelease };

enum class ActionPhase { Started, Performed, Cancelled };

struct InputContext {
    ActionPhase phase;
    Vec2 value;

    bool IsPerformed() const { return phase == ActionPhase::Performed; }
    bool IsCancelled() const { return phase == ActionPhase::Cancelled; }
};

/// Something the player can do, and the controls that do it.
///
/// Pointer movement is given as it would be at 60 frames a second, so that multiplying it by the last frame's time
/// gives the same turn at any frame rate. A stick bound beside a pointer's movement counts as a pointer that keeps
/// moving: it performs in every frame in which it is held.
class InputAction : public virtual Object {
public:
    InputAction(std::string name, ActionType type, bool initialStateCheck)
        : _name(std::move(name)), _type(type), _initialStateCheck(initialStateCheck) {}

    Event<const InputContext&> OnStarted;
    Event<const InputContext&> OnPerformed;
    Event<const InputContext&> OnCancelled;

    const std::string& Name() const { return _name; }
    /// Zero while disabled; (1, 0) for a held button.
    Vec2 ReadValue() const { return _value; }

    bool IsEnabled() const { return _enabled; }
    void Enable();
    /// Cancels the action if it is under way.
    void Disable();

    void Bind(Control control, PressBehaviour behaviour);
    /// Reads the controls and notifies. `deltaScale` turns this frame's pointer movement into that of 60 a second.
    void Update(float deltaScale);

private:
    struct Binding {
        Control control;
        PressBehaviour behaviour;
        Vec2 value{0};
        bool changed = false;
    };

    void UpdateButton();
    void UpdateValue();
    void UpdatePassThrough();
    void Notify(ActionPhase phase);

    std::string _name;
    ActionType _type;
    bool _initialStateCheck;
    std::vector<Binding> _bindings;
    bool _isMovement = false;

    bool _enabled = false;
    bool _started = false;
    /// The binding that the action follows.
    std::optional<std::size_t> _active;
    Vec2 _value{0};
};

} // namespace Engine
