#pragma once

#include "Engine/Platform/Devices.h"
#include "Engine/UI/Pointer.h"

namespace Engine {

/// Turns the mouse and the fingers into pointer events. While the cursor is locked, screen canvases are out of the
/// pointer's reach and the gamepad's south button clicks too.
class EventSystem : public virtual Object {
public:
    EventSystem();

    /// Everything under the pointer: screen canvases from the top down, then the world, nearest first.
    std::vector<RaycastResult> RaycastAll(PointerEvent& event) const;
    /// Whether a click of the mouse would be taken by what was under it at the last pointer update.
    bool MouseOverClickable() const;
    /// Clicks what lies in the world under the pointer, as if no screen canvas covered it: for a widget that lets
    /// taps through.
    void ClickWorldBeneath(PointerEvent event) const;

private:
    friend class Raycaster;

    struct Pointer {
        PointerEvent event;
        Ref<SceneObject> hovered, pressed, clickable, draggable;
        bool dragging = false;
    };

    std::vector<RaycastResult> RaycastWorld(PointerEvent& event) const;
    void Update();
    void Process(Pointer& pointer, Vec2 position, const ButtonState& button);
    static void Hover(Pointer& pointer, const Ref<SceneObject>& target);
    static void Press(Pointer& pointer);
    static void Drag(Pointer& pointer);
    static void Release(Pointer& pointer);

    RefList<Raycaster> _raycasters;
    Pointer _mouse;
    std::array<Pointer, Devices::MaxTouches> _fingers;
};

void RegisterUi(Runtime& runtime);

} // namespace Engine
