#pragma once

#include "Engine/Platform/Devices.h"

#include <cstdint>
#include <optional>

union SDL_Event;
struct SDL_Window;

namespace Engine {

/// Reports a window's events to `Devices`. On a mobile platform the mouse stands in for a finger.
class DeviceEvents {
public:
    explicit DeviceEvents(SDL_Window* window);

    void Handle(const SDL_Event& event);

private:
    void HandleMouse(const SDL_Event& event);
    void HandleFinger(const SDL_Event& event);
    void HandleGamepad(const SDL_Event& event);
    void HandleJoystick(const SDL_Event& event);

    /// Only a finger that begins to touch takes a slot.
    void MoveFinger(std::int64_t finger, Vec2 position, bool begins);
    void LiftFinger(std::int64_t finger);
    Vec2 ToScreen(int x, int y) const;

    SDL_Window* _window;
    Devices& _devices = Subsystem<Devices>();
    std::array<std::optional<std::int64_t>, Devices::MaxTouches> _fingers;
};

} // namespace Engine
