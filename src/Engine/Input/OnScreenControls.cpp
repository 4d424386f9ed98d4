/*
 * Turns presses and drags on widgets into values for a control named by path, which go to
 * SimulatedControls. A press claims the widget for one pointer, and the subclass's SetHeld then
 * shows the change and sends the value. Release and disabling end the hold through the same code,
 * so a widget that goes away mid-press does not leave its control held.
 */
#include "Engine/Input/OnScreenControls.h"

#include "Engine/Input/Control.h"
#include "Engine/Platform/Platform.h"
#include "Engine/UI/Canvas.h"

namespace Engine {

void OnScreenControl::Describe(Type<OnScreenControl>& type) {
    type.Base<Component>()
        .Field("controlPath", &OnScreenControl::controlPath)
        .Field("touchOnly", &OnScreenControl::touchOnly)
        .Check(&OnScreenControl::Validate);
}

void OnScreenControl::OnCreate() {
    if (touchOnly && !Application::IsMobile())
        Owner().SetActive(false);
}

void OnScreenControl::Validate() const {
    if (FindControls(controlPath).empty())
        throw Error("\"{}\" is not a control", controlPath);
}

void OnScreenControl::OnPointerDown(const PointerEvent& event) {
    if (_pointer)
        return;
    _pointer = event.pointerId;
    SetHeld(true);
}

void OnScreenControl::OnPointerUp(const PointerEvent& event) {
    if (IsHeldBy(event))
        OnDisable();
}

// The pointer is cleared before SetHeld, so a disable that follows a release finds nothing to end
// and sends no second value.
void OnScreenControl::OnDisable() {
    if (std::exchange(_pointer, std::nullopt))
        SetHeld(false);
}

void OnScreenControl::Send(Vec2 value) const {
    Subsystem<SimulatedControls>().Set(controlPath, value);
}

void OnScreenButton::SetHeld(bool held) {
    constexpr float PressedScale = 0.92f;
    Owner().SetLocalScale(Vec3(held ? PressedScale : 1));
    Send({held, 0});
}

void OnScreenStick::Describe(Type<OnScreenStick>& type) {
    type.Base<OnScreenControl>()
        .Field("handle", &OnScreenStick::handle)
        .Field("movementRange", &OnScreenStick::movementRange);
}

void OnScreenStick::OnDrag(const PointerEvent& event) {
    if (!IsHeldBy(event))
        return;
    const Vec2 offset = (event.position - event.pressPosition) / Canvas::ScreenScale();
    // With a range of 60, a drag of 30 units gives 0.5 and one of 120 is cut to length 1. The
    // floor of 1 keeps the divisor from being zero.
    Deflect(offset / std::max({glm::length(offset), movementRange, 1.0f}));
}

void OnScreenStick::Deflect(Vec2 deflection) const {
    if (handle)
        handle->SetLocalPosition({deflection * movementRange, 0});
    Send(deflection);
}

void RegisterInput(Runtime& runtime) {
    runtime.Types().Add<OnScreenButton, OnScreenStick>();
}

} // namespace Engine
