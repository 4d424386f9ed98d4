#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Runtime.h"

#include <array>
#include <deque>
#include <functional>

namespace Engine {

// clang-format off
/// Keys by their place on the keyboard, whatever its layout.
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    UpArrow, DownArrow, LeftArrow, RightArrow,
    Enter, Escape, Space, Tab, Backspace, Backquote, Backslash, LeftShift, LeftCtrl, F1, F2, F3, F4,
};
enum class MouseButton { Left, Right, Middle };
enum class PadButton {
    South, East, West, North, Start, Select, LeftShoulder, RightShoulder, DpadUp, DpadDown, DpadLeft, DpadRight,
};
// clang-format on

/// The first two belong to the gamepad, the others to a plain joystick.
enum class Stick { Left, Right, Joystick, Hat };

struct ButtonState {
    bool held = false;
    bool pressed = false;  ///< Went down in this frame.
    bool released = false; ///< Came up in this frame.
};

/// In pixels from the bottom left. A lifted finger keeps its last position.
struct Touch : ButtonState {
    Vec2 position{0};
    Vec2 startPosition{0};
    Vec2 delta{0};
};

/// The state of the keyboard, the mouse, the gamepad and the fingers in this frame.
///
/// The window, or a test in its place, reports what happens; that takes effect in the next input phase. A button
/// changes at most once a frame and the rest waits its turn, so the briefest tap is seen even at a low frame rate.
class Devices : public virtual Object {
public:
    static constexpr int MaxTouches = 10;

    Devices();

    const ButtonState& Get(Key key) const { return _keys[static_cast<int>(key)]; }
    const ButtonState& Get(MouseButton button) const { return _mouseButtons[static_cast<int>(button)]; }
    const ButtonState& Get(PadButton button) const { return _padButtons[static_cast<int>(button)]; }
    /// Up to length 1, +Y away from the player, and zero within the dead zone.
    Vec2 Get(Stick stick) const { return _sticks[static_cast<int>(stick)]; }

    /// In pixels from the bottom left; the centre of the screen while the cursor is locked.
    Vec2 MousePosition() const;
    Vec2 MouseDelta() const { return _mouseDelta; }
    /// In notches, +Y away from the player.
    Vec2 Scroll() const { return _scroll; }

    /// A finger keeps its slot from touching to lifting.
    const std::array<Touch, MaxTouches>& Touches() const { return _touches; }
    /// The finger that touched the screen when no other was on it.
    const Touch& PrimaryTouch() const { return _touches[_primaryTouch]; }

    // Reports

    void Send(Key key, bool down) { SendButton(_keys[static_cast<int>(key)], down); }
    void Send(MouseButton button, bool down) { SendButton(_mouseButtons[static_cast<int>(button)], down); }
    void Send(PadButton button, bool down) { SendButton(_padButtons[static_cast<int>(button)], down); }
    /// The stick's raw deflection.
    void Send(Stick stick, Vec2 deflection);
    /// Presses a button and lets it go a frame later.
    template <class Button>
    void Tap(Button button) {
        Send(button, true);
        Send(button, false);
    }

    void MoveMouse(Vec2 position, Vec2 delta);
    void MoveMouseTo(Vec2 position) { MoveMouse(position, position - _reportedMousePosition); }
    void MoveMouseBy(Vec2 delta) { MoveMouse(_reportedMousePosition + delta, delta); }
    void SendScroll(Vec2 notches);

    /// Puts the finger of that slot down, or moves it if it is down already.
    void SendTouch(int slot, Vec2 position);
    void LiftTouch(int slot) { SendButton(_touches.at(slot), false); }

    void ReleaseAll();

private:
    /// False when it has to wait for the next frame.
    using Report = std::function<bool()>;

    void SendButton(ButtonState& button, bool down);
    void ForEachButton(const std::function<void(ButtonState&)>& visit);
    void Update();

    std::deque<Report> _reports;
    std::array<ButtonState, static_cast<int>(Key::F4) + 1> _keys;
    std::array<ButtonState, static_cast<int>(MouseButton::Middle) + 1> _mouseButtons;
    std::array<ButtonState, static_cast<int>(PadButton::DpadRight) + 1> _padButtons;
    std::array<Vec2, static_cast<int>(Stick::Hat) + 1> _sticks;
    std::array<Touch, MaxTouches> _touches;
    int _primaryTouch = 0;
    Vec2 _mousePosition{0};
    Vec2 _reportedMousePosition{0};
    Vec2 _mouseDelta{0};
    Vec2 _scroll{0};
};

} // namespace Engine
