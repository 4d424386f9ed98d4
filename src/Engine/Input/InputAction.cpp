/*
 * Turns the readings of an action's bound controls into a value and into started, performed and
 * cancelled events. An update first reads all bindings and marks which of them changed, then lets
 * the action's type decide which one counts and what to raise. Every event passes through one gate
 * that keeps starts and cancellations paired. Listeners may disable the action from inside an
 * event, so the enabled flag is tested again between notifications.
 */
#include "Engine/Input/InputAction.h"

#include "Engine/Core/Logger.h"

namespace Engine {
namespace {

constexpr float PressPoint = 0.5f;
/// A fully deflected stick as a pointer's speed, in pixels for each sixtieth of a second.
constexpr float StickSpeed = 18;

bool IsPressed(Vec2 value) {
    return glm::length(value) >= PressPoint;
}

} // namespace

void InputAction::Bind(Control control, PressBehaviour behaviour) {
    // One movement control makes the whole action a movement, including bindings that were added
    // before it.
    _isMovement = _isMovement || control.kind == Control::Kind::Delta;
    _bindings.push_back({std::move(control), behaviour});
}

void InputAction::Enable() {
    if (std::exchange(_enabled, true))
        return;
    // A control that starts from zero counts as changed in the next update.
    for (Binding& binding : _bindings) {
        // Without the check the present reading is the baseline, so a button already held does
        // nothing until it is let go and pressed again.
        binding.value = _initialStateCheck ? Vec2(0) : binding.control.read();
        if (_type == ActionType::PassThrough && binding.value != Vec2(0))
            _value = binding.value; // A key held through a change of level still walks.
    }
}

void InputAction::Disable() {
    _enabled = false;
    // Cleared before the notification, so listeners to the cancellation see zero.
    _value = Vec2(0);
    _active.reset();
    if (_started)
        Notify(ActionPhase::Cancelled);
}

void InputAction::Update(float deltaScale) {
    if (!_enabled)
        return;
    for (Binding& binding : _bindings) {
        Vec2 value = binding.control.read();
        // Only pointer movement depends on the length of the frame. A stick reads the same however
        // long the frame was, so it gets a fixed factor: half deflection gives 9.
        if (_isMovement)
            value *= binding.control.kind == Control::Kind::Delta ? deltaScale : StickSpeed;
        // A button changes when it crosses the press point: from 0.4 to 0.6 counts, from 0.6 to
        // 0.9 does not.
        binding.changed =
            _type == ActionType::Button ? IsPressed(value) != IsPressed(binding.value) : value != binding.value;
        binding.value = value;
    }

    switch (_type) {
    case ActionType::Button:
        return UpdateButton();
    case ActionType::Value:
        return UpdateValue();
    case ActionType::PassThrough:
        return UpdatePassThrough();
    }
}

void InputAction::UpdateButton() {
    // The release comes before the search for a press, so changing from one button to another
    // within a frame cancels the action and then starts it again.
    if (_active && !IsPressed(_bindings[*_active].value)) {
        const PressBehaviour behaviour = _bindings[*_active].behaviour;
        _active.reset();
        _value = Vec2(0);
        if (behaviour != PressBehaviour::Press)
            Notify(ActionPhase::Performed);
        Notify(ActionPhase::Cancelled);
    }

    const auto pressed =
        std::ranges::find_if(_bindings, [](const Binding& each) { return each.changed && IsPressed(each.value); });
    // While one binding is active, presses of others are ignored. They are not picked up later
    // either, since a press counts only in the update in which it changes.
    if (_active || pressed == _bindings.end() || !_enabled)
        return;
    _active = pressed - _bindings.begin();
    _value = {1, 0};
    Notify(ActionPhase::Started);
    if (pressed->behaviour != PressBehaviour::Release)
        Notify(ActionPhase::Performed);
}

void InputAction::UpdateValue() {
    for (std::size_t index = 0; index < _bindings.size(); ++index) {
        const Binding& binding = _bindings[index];
        // One place is no stronger than another: the pointer that moved last counts.
        const bool takesOver = binding.control.kind == Control::Kind::Position
                                   ? binding.changed
                                   : !_active || glm::length(binding.value) > glm::length(_bindings[*_active].value);
        if (takesOver)
            _active = index;
    }

    const Vec2 previous = std::exchange(_value, _active ? _bindings[*_active].value : Vec2(0));
    if (_value == Vec2(0)) {
        // Runs in every update at rest, but Notify drops it unless the action had started.
        Notify(ActionPhase::Cancelled);
    } else if (_value != previous || _isMovement) {
        Notify(ActionPhase::Started);
        Notify(ActionPhase::Performed);
    }
}

void InputAction::UpdatePassThrough() {
    for (const Binding& binding : _bindings) {
        if (!binding.changed || !_enabled)
            continue;
        _value = binding.value;
        Notify(ActionPhase::Performed);
    }
    // Letting one control go does not stop another that is still held.
    for (const Binding& binding : _bindings)
        if (_enabled && _value == Vec2(0) && binding.control.kind == Control::Kind::Plain)
            _value = binding.value;
}

void InputAction::Notify(ActionPhase phase) {
    // The context is put together at the moment of raising, so callers must set the value first.
    const auto raise = [&](const Event<const InputContext&>& event) { Guarded(this, [&] { event({phase, _value}); }); };
    // Cancellation passes even when the action is disabled, because Disable clears the flag before
    // it notifies. A pass-through action never starts, so it raises neither this nor OnStarted.
    if (phase == ActionPhase::Cancelled) {
        if (std::exchange(_started, false))
            raise(OnCancelled);
    } else if (_enabled && phase == ActionPhase::Performed) {
        raise(OnPerformed);
    } else if (_enabled && !std::exchange(_started, true)) {
        raise(OnStarted);
    }
}

} // namespace Engine
