/*
 * Queues input as small functions and replays them in order at each input phase. `Update` first
 * clears what lasts a single frame, then runs reports until one returns false because its button
 * has already changed in this frame. That report and all those behind it stay for the next frame,
 * so their order is kept.
 */
#include "Engine/Platform/Devices.h"

#include "Engine/Platform/Platform.h"

namespace Engine {
namespace {

constexpr float DeadZone = 0.15f;
constexpr float FullDeflection = 0.95f;

bool HasChanged(const ButtonState& button) {
    return button.pressed || button.released;
}

bool TryChange(ButtonState& button, bool down) {
    // A report that changes nothing counts as done and does not hold up the queue.
    if (button.held == down)
        return true;
    if (HasChanged(button))
        return false;
    button = {.held = down, .pressed = down, .released = !down};
    return true;
}

} // namespace

Devices::Devices() {
    Runtime::Current().On(Phase::Input).Subscribe(this, &Devices::Update);
}

Vec2 Devices::MousePosition() const {
    return Cursor::IsLocked() ? Screen::Center() : _mousePosition;
}

void Devices::Send(Stick stick, Vec2 deflection) {
    // Rescales the length between the two bounds: 0.55 gives (0.55 - 0.15) / 0.8 = 0.5 in the same
    // direction.
    const Vec2 value = Normalized(deflection) * InverseLerp(DeadZone, FullDeflection, glm::length(deflection));
    _reports.emplace_back([this, stick, value] {
        _sticks[static_cast<int>(stick)] = value;
        return true;
    });
}

void Devices::MoveMouse(Vec2 position, Vec2 delta) {
    // Updated at once, not on replay, so that several `MoveMouseBy` calls in one frame add up.
    _reportedMousePosition = position;
    _reports.emplace_back([this, position, delta] {
        // A click lands where it was made, not where the pointer went next.
        if (!Cursor::IsLocked() && HasChanged(Get(MouseButton::Left)))
            return false;
        _mousePosition = position;
        _mouseDelta += delta;
        return true;
    });
}

void Devices::SendScroll(Vec2 notches) {
    _reports.emplace_back([this, notches] {
        _scroll += notches;
        return true;
    });
}

void Devices::SendTouch(int slot, Vec2 position) {
    // `at` throws here, in the caller, for a slot out of range.
    _reports.emplace_back([this, &touch = _touches.at(slot), slot, position] {
        if (HasChanged(touch))
            return false;
        if (touch.held) {
            touch.delta += position - touch.position;
        } else {
            // Has to be asked before `TryChange` marks this finger as held.
            if (std::ranges::none_of(_touches, &Touch::held))
                _primaryTouch = slot;
            TryChange(touch, true);
            touch.startPosition = position;
        }
        touch.position = position;
        return true;
    });
}

void Devices::ReleaseAll() {
    // Queued like other input, so presses still waiting take effect first.
    ForEachButton([this](ButtonState& button) { SendButton(button, false); });
    for (const Stick stick : {Stick::Left, Stick::Right, Stick::Joystick, Stick::Hat})
        Send(stick, Vec2(0));
}

void Devices::SendButton(ButtonState& button, bool down) {
    _reports.emplace_back([&button, down] { return TryChange(button, down); });
}

void Devices::ForEachButton(const std::function<void(ButtonState&)>& visit) {
    std::ranges::for_each(_keys, std::cref(visit));
    std::ranges::for_each(_mouseButtons, std::cref(visit));
    std::ranges::for_each(_padButtons, std::cref(visit));
    std::ranges::for_each(_touches, std::cref(visit));
}

void Devices::Update() {
    // Must come before the replay, or the old flags would hold back the waiting reports for good.
    ForEachButton([](ButtonState& button) { button.pressed = button.released = false; });
    for (Touch& touch : _touches)
        touch.delta = Vec2(0);
    _mouseDelta = _scroll = Vec2(0);

    // After a `Tap`, the press runs in this frame, the release is refused, and the next frame
    // begins with it.
    while (!_reports.empty() && _reports.front()())
        _reports.pop_front();
}

} // namespace Engine
