#pragma once

#include "Engine/UI/Pointer.h"

#include <optional>

namespace Engine {

/// A widget that stands in for a device's control, so that a finger can drive actions. It follows one finger.
class OnScreenControl : public Component, public virtual IPointerPressHandler {
public:
    static void Describe(Type<OnScreenControl>& type);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    bool IsHeldBy(const PointerEvent& event) const { return _pointer == event.pointerId; }
    void Send(Vec2 value) const;
    virtual void SetHeld(bool held) = 0;

private:
    void Validate() const;
    void OnCreate() override;
    void OnDisable() override;

    std::string controlPath;
    bool touchOnly = false; ///< Shown only where the game is played by touch, as keys stand in for it elsewhere.

    std::optional<int> _pointer;
};

class OnScreenButton : public OnScreenControl {
    void SetHeld(bool held) override;
};

/// Deflected by how far the finger has come from where it went down.
class OnScreenStick : public OnScreenControl, public virtual IDragHandler {
public:
    static void Describe(Type<OnScreenStick>& type);

    void OnDrag(const PointerEvent& event) override;

private:
    void SetHeld(bool) override { Deflect(Vec2(0)); }
    void Deflect(Vec2 deflection) const;

    Ref<SceneObject> handle;
    float movementRange = 60; ///< In canvas units.
};

void RegisterInput(Runtime& runtime);

} // namespace Engine
