#pragma once

#include "Engine/Rendering/Camera.h"

#include <vector>

// Pointer events reach widgets and scene objects alike. Each goes to the enabled handlers on the object that was hit,
// or else on its nearest ancestor that has one.

namespace Engine {

class Raycaster;

struct RaycastResult {
    Ref<SceneObject> object;
    Ref<Raycaster> module; ///< Empty for a canvas.
    float distance = 0;
    Vec3 worldPosition{0};
    Vec3 worldNormal{0};
    Vec2 screenPosition{0};
};

/// The mouse or one finger. Positions are screen pixels.
struct PointerEvent {
    static constexpr int Mouse = -1;

    int pointerId = Mouse; ///< Or the finger's slot.
    Vec2 position{0};
    Vec2 delta{0};
    Vec2 pressPosition{0};
    Vec2 scroll{0};
    RaycastResult currentRaycast;
    RaycastResult pressRaycast;

    /// Whether it is still near where it went down, as for a tap: a finger that has travelled was looking or steering.
    bool HasStayed() const;
};

class IPointerClickHandler : public virtual Interface {
public:
    /// Pressed and released on this object.
    virtual void OnPointerClick(const PointerEvent& event) = 0;
    /// Whether a click now would be acted on, for what the pointer shows over it. Asks without clicking.
    virtual bool TakesClick() const { return true; }
};

class IPointerPressHandler : public virtual Interface {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Goes to the object that was pressed, wherever the pointer is by then.
    virtual void OnPointerUp(const PointerEvent&) {}
};

class IPointerHoverHandler : public virtual Interface {
public:
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
};

class IDragHandler : public virtual Interface {
public:
    virtual void OnBeginDrag(const PointerEvent&) {}
    /// In each frame in which the pointer has moved.
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent&) {}
};

class IScrollHandler : public virtual Interface {
public:
    virtual void OnScroll(const PointerEvent& event) = 0;
};

/// While it is enabled, it tells the event system which scene objects are under a pointer.
class Raycaster : public Component {
public:
    /// The camera on its object, or else the main one.
    virtual Ref<Camera> EventCamera() const;
    virtual void Raycast(PointerEvent& event, std::vector<RaycastResult>& results) = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// Finds the collider under the pointer.
class PhysicsRaycaster : public Raycaster {
public:
    static void Describe(Type<PhysicsRaycaster>& type);

    void Raycast(PointerEvent& event, std::vector<RaycastResult>& results) override;

private:
    LayerMask eventMask = LayerMask::All().Without(Layers::IgnoreRaycast);
    float maxDistance = 100;
};

} // namespace Engine
