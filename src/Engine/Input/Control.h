#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// One readable thing of a device. A button reads as (1, 0) while it is held.
struct Control {
    enum class Kind {
        Plain,    ///< A button or a stick: it rests at zero.
        Position, ///< A place on the screen, which has no rest.
        Delta,    ///< A pointer's movement in this frame.
    };

    std::function<Vec2()> read;
    Kind kind = Kind::Plain;
};

/// The controls that a path names, whatever its case: "<Keyboard>/w", "<Gamepad>/leftStick/up",
/// "<Touchscreen>/touch*/press", "*/{Submit}". None for a device or a control that the engine lacks.
std::vector<Control> FindControls(std::string_view path);

/// What on-screen sticks and buttons add to the controls that they stand in for. Only actions see it.
class SimulatedControls : public virtual Object {
public:
    /// Zero lets the control go.
    void Set(std::string_view path, Vec2 value) { ValueOf(path) = value; }
    /// Stays in place for as long as the runtime does.
    Vec2& ValueOf(std::string_view path);

private:
    std::map<std::string, Vec2> _values;
};

} // namespace Engine
