/*
 * Translates SDL events into reports to `Devices`, which applies them in a later input phase.
 * `Handle` sorts events by type range and passes them to one handler for each kind of device.
 * Positions are turned from SDL's top-left origin to pixels from the bottom left. Fingers, and on
 * mobile the mouse, go through a table that maps SDL's finger ids to the touch slots of `Devices`.
 */
#include "Engine/Platform/DeviceEvents.h"

#include "Engine/Platform/Platform.h"

#include <SDL.h>

namespace Engine {
namespace {

// Stands for the mouse among the finger ids in `_fingers`.
constexpr std::int64_t MouseFinger = -1;

/// The codes of the keys from `Key::UpArrow` on.
constexpr std::array NamedKeys = {
    SDL_SCANCODE_UP,        SDL_SCANCODE_DOWN,   SDL_SCANCODE_LEFT,  SDL_SCANCODE_RIGHT,     SDL_SCANCODE_RETURN,
    SDL_SCANCODE_ESCAPE,    SDL_SCANCODE_SPACE,  SDL_SCANCODE_TAB,   SDL_SCANCODE_BACKSPACE, SDL_SCANCODE_GRAVE,
    SDL_SCANCODE_BACKSLASH, SDL_SCANCODE_LSHIFT, SDL_SCANCODE_LCTRL, SDL_SCANCODE_F1,        SDL_SCANCODE_F2,
    SDL_SCANCODE_F3,        SDL_SCANCODE_F4,
};
constexpr std::array MouseButtons = {SDL_BUTTON_LEFT, SDL_BUTTON_RIGHT, SDL_BUTTON_MIDDLE};
// In the order of `PadButton`, as `Translate` turns a position in the table into a button.
constexpr std::array PadButtons = {
    SDL_CONTROLLER_BUTTON_A,
    SDL_CONTROLLER_BUTTON_B,
    SDL_CONTROLLER_BUTTON_X,
    SDL_CONTROLLER_BUTTON_Y,
    SDL_CONTROLLER_BUTTON_START,
    SDL_CONTROLLER_BUTTON_BACK,
    SDL_CONTROLLER_BUTTON_LEFTSHOULDER,
    SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
    SDL_CONTROLLER_BUTTON_DPAD_UP,
    SDL_CONTROLLER_BUTTON_DPAD_DOWN,
    SDL_CONTROLLER_BUTTON_DPAD_LEFT,
    SDL_CONTROLLER_BUTTON_DPAD_RIGHT,
};

template <class Button>
Button After(Button first, std::ptrdiff_t steps) {
    return static_cast<Button>(static_cast<int>(first) + steps);
}

// A code's index in the table is its distance from `first` in the enum, so the table and the enum
// must keep the same order. A code that is not in the table gives nothing.
template <class Button, class Codes>
std::optional<Button> Translate(const Codes& codes, int code, Button first) {
    const auto found = std::find(codes.begin(), codes.end(), code);
    return found == codes.end() ? std::nullopt : std::optional(After(first, found - codes.begin()));
}

std::optional<Key> KeyOf(SDL_Scancode code) {
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z)
        return After(Key::A, code - SDL_SCANCODE_A);
    // SDL puts 0 after 9, whereas `Key` starts with `Digit0`: the code for 1 gives (0 + 1) % 10 =
    // 1, and that for 0 gives (9 + 1) % 10 = 0.
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_0)
        return After(Key::Digit0, (code - SDL_SCANCODE_1 + 1) % 10);
    return Translate(NamedKeys, code == SDL_SCANCODE_KP_ENTER ? SDL_SCANCODE_RETURN : code, Key::UpArrow);
}

// SDL's y grows downwards, so a stick pulled fully down, at 32767, becomes -1.
Vec2 Deflection(Sint16 x, Sint16 y) {
    return Vec2(x, -y) / float{SDL_JOYSTICK_AXIS_MAX};
}

} // namespace

DeviceEvents::DeviceEvents(SDL_Window* window) : _window(window) {
    // Otherwise SDL would report each touch as a mouse event as well, and on mobile it would count
    // as a second finger.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_StopTextInput(); // An input method would swallow held keys.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        Logger::Warning(fmt::format("Gamepads cannot be used: {}", SDL_GetError()));
}

void DeviceEvents::Handle(const SDL_Event& event) {
    if (event.type == SDL_KEYDOWN || event.type == SDL_KEYUP) {
        if (const auto key = KeyOf(event.key.keysym.scancode); key && !event.key.repeat)
            _devices.Send(*key, event.type == SDL_KEYDOWN);
    } else if (event.type >= SDL_MOUSEMOTION && event.type <= SDL_MOUSEWHEEL) {
        HandleMouse(event);
    } else if (event.type >= SDL_FINGERDOWN && event.type <= SDL_FINGERMOTION) {
        HandleFinger(event);
    } else if (event.type >= SDL_CONTROLLERAXISMOTION && event.type <= SDL_CONTROLLERBUTTONUP) {
        HandleGamepad(event);
    } else if (event.type >= SDL_JOYAXISMOTION && event.type <= SDL_JOYDEVICEREMOVED) {
        HandleJoystick(event);
    } else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        // The key and button releases that follow may go to another window, which would leave them
        // held here.
        _devices.ReleaseAll();
        // A finger still on the screen gets no slot again until it touches anew.
        _fingers = {};
    }
}

void DeviceEvents::HandleMouse(const SDL_Event& event) {
    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    if (event.type == SDL_MOUSEWHEEL) {
        _devices.SendScroll({event.wheel.preciseX, event.wheel.preciseY});
    } else if (event.type == SDL_MOUSEMOTION) {
        const Vec2 position = ToScreen(event.motion.x, event.motion.y);
        // Motion does not begin a touch, so a mouse moved with no button down does nothing on
        // mobile.
        if (Application::IsMobile())
            MoveFinger(MouseFinger, position, false);
        else
            _devices.MoveMouse(position, {event.motion.xrel, -event.motion.yrel});
    } else if (const auto button = Translate(MouseButtons, event.button.button, MouseButton::Left)) {
        if (!Application::IsMobile())
            _devices.Send(*button, down);
        else if (button == MouseButton::Left && down)
            MoveFinger(MouseFinger, ToScreen(event.button.x, event.button.y), true);
        else if (button == MouseButton::Left)
            LiftFinger(MouseFinger);
    }
}

void DeviceEvents::HandleFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT)
        return; // A touchpad, which moves the mouse as well.
    // SDL gives finger positions as fractions from the top left: (0.25, 0.25) on a screen of 800
    // by 600 becomes (200, 450).
    if (event.type == SDL_FINGERUP)
        LiftFinger(finger.fingerId);
    else
        MoveFinger(finger.fingerId, Vec2(finger.x, 1 - finger.y) * Screen::Size(), event.type == SDL_FINGERDOWN);
}

void DeviceEvents::HandleGamepad(const SDL_Event& event) {
    if (event.type != SDL_CONTROLLERAXISMOTION) {
        if (const auto button = Translate(PadButtons, event.cbutton.button, PadButton::South))
            _devices.Send(*button, event.type == SDL_CONTROLLERBUTTONDOWN);
        return;
    }
    // An event tells of one axis, but a deflection needs both, so both sticks are read afresh.
    SDL_GameController* pad = SDL_GameControllerFromInstanceID(event.caxis.which);
    const auto axis = [pad](SDL_GameControllerAxis which) { return SDL_GameControllerGetAxis(pad, which); };
    _devices.Send(Stick::Left, Deflection(axis(SDL_CONTROLLER_AXIS_LEFTX), axis(SDL_CONTROLLER_AXIS_LEFTY)));
    _devices.Send(Stick::Right, Deflection(axis(SDL_CONTROLLER_AXIS_RIGHTX), axis(SDL_CONTROLLER_AXIS_RIGHTY)));
}

void DeviceEvents::HandleJoystick(const SDL_Event& event) {
    // For an added device this is its index in SDL's list; in the other events it is the instance
    // id. The two must not be mixed.
    const int which = event.jdevice.which;
    if (event.type == SDL_JOYDEVICEADDED) {
        // SDL sends a device's input only once it is open. One without a gamepad mapping, or that
        // fails to open as a gamepad, is opened as a plain joystick.
        if (!SDL_IsGameController(which) || !SDL_GameControllerOpen(which))
            SDL_JoystickOpen(which);
        return;
    }

    // A gamepad is a joystick too, and has events of its own.
    SDL_GameController* pad = SDL_GameControllerFromInstanceID(which);
    SDL_Joystick* joystick = SDL_JoystickFromInstanceID(which);
    if (event.type == SDL_JOYDEVICEREMOVED) {
        pad ? SDL_GameControllerClose(pad) : SDL_JoystickClose(joystick);
        // No further event would bring the sticks of a removed device back to the centre.
        for (const Stick stick : {Stick::Left, Stick::Right, Stick::Joystick, Stick::Hat})
            _devices.Send(stick, Vec2(0));
    } else if (!pad && joystick) {
        const Uint8 hat = SDL_JoystickGetHat(joystick, 0);
        // The hat is a set of bits: up and right together give (1, 1).
        const auto along = [hat](int plus, int minus) { return ((hat & plus) != 0) - ((hat & minus) != 0); };
        _devices.Send(Stick::Hat, Vec2(along(SDL_HAT_RIGHT, SDL_HAT_LEFT), along(SDL_HAT_UP, SDL_HAT_DOWN)));
        _devices.Send(Stick::Joystick, Deflection(SDL_JoystickGetAxis(joystick, 0), SDL_JoystickGetAxis(joystick, 1)));
    }
}

void DeviceEvents::MoveFinger(std::int64_t finger, Vec2 position, bool begins) {
    // A known finger keeps its slot and a new one takes the first that is empty. With all slots
    // taken, or for motion of an unknown finger, nothing is sent.
    auto slot = std::ranges::find(_fingers, std::optional(finger));
    if (slot == _fingers.end() && begins)
        slot = std::ranges::find(_fingers, std::optional<std::int64_t>());
    if (slot == _fingers.end())
        return;
    *slot = finger;
    _devices.SendTouch(static_cast<int>(slot - _fingers.begin()), position);
}

void DeviceEvents::LiftFinger(std::int64_t finger) {
    if (const auto slot = std::ranges::find(_fingers, std::optional(finger)); slot != _fingers.end()) {
        // The slot can be reused at once, since the next touch is queued behind this lift.
        slot->reset();
        _devices.LiftTouch(static_cast<int>(slot - _fingers.begin()));
    }
}

Vec2 DeviceEvents::ToScreen(int x, int y) const {
    Vec2Int size;
    SDL_GetWindowSize(_window, &size.x, &size.y);
    // Scales from window units to screen pixels, which can differ: in a window of 800 by 600 on a
    // screen of 1600 by 1200, (400, 299) becomes (800, 600). The lower bound of 1 avoids dividing
    // by zero.
    return Vec2(x, size.y - 1 - y) / Vec2(glm::max(size, 1)) * Screen::Size();
}

} // namespace Engine
