#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"

namespace Engine {

/// Lets a gamepad stand in for the mouse while the cursor shows: the right stick moves the pointer, and from then on
/// the south button is the left one. The mouse itself, or a step of the focus, ends that.
class PadPointer : public virtual Object {
public:
    PadPointer();

    bool IsInUse() const { return _inUse; }
    void PutAway();

private:
    void Update();
    void Draw() const;
    void SetPressed(bool pressed);

    bool _inUse = false;
    bool _pressed = false;
    Vec2 _position{0};
};

} // namespace Engine
