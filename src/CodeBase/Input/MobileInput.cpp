/*
 * Runs the on-screen stick. A press on the helper claims one finger, shows the image and moves it
 * there; lifting that finger puts everything back and may turn a brief press into a click on the
 * world. The panel switches the stick and the crouch button together and, when it switches them
 * off, resets the helper so that no finger stays claimed.
 */
#include "CodeBase/Input/MobileInput.h"

#include "Engine/UI/EventSystem.h"

namespace CodeBase::Input {
namespace {

/// A finger held down for longer is on the stick, even if it has not moved yet.
constexpr double TapTime = 0.3;

} // namespace

void JoystickHelper::Describe(Type<JoystickHelper>& type) {
    type.Base<Component>()
        .Field("image", &JoystickHelper::image)
        .Field("joystick", &JoystickHelper::joystick)
        .Field("hideWhenNotClicked", &JoystickHelper::hideWhenNotClicked);
}

void JoystickHelper::OnCreate() {
    SetVisible(false);
    // ResetHelper returns the image here, and leaves its position alone until this is recorded.
    _startPosition = image->AnchoredPosition();
}

void JoystickHelper::OnPointerDown(const PointerEvent& event) {
    // The first finger keeps the stick; a second one must not move it.
    if (_finger)
        return;
    _finger = event.pointerId;
    _pressTime = Time::UnscaledNow();
    SetVisible(true);
    image->SetScreenPosition(event.position);
}

void JoystickHelper::OnPointerUp(const PointerEvent& event) {
    // An empty _finger matches no id, so a press that ResetHelper has already ended gives no tap
    // on lifting.
    if (_finger != event.pointerId)
        return;
    ResetHelper();
    // Unscaled time keeps the limit the same while the game is slowed or paused: a press of 0.2
    // can click, one of 0.4 cannot.
    if (Time::UnscaledNow() - _pressTime < TapTime && event.HasStayed())
        Subsystem<EventSystem>().ClickWorldBeneath(event);
}

void JoystickHelper::ResetHelper() {
    _finger.reset();
    SetVisible(false);
    if (_startPosition)
        image->SetAnchoredPosition(*_startPosition);
}

void JoystickHelper::SetVisible(bool visible) {
    if (!hideWhenNotClicked)
        return;
    joystick->SetEnabled(visible);
    image->Owner().SetActive(visible);
}

void MobileInput::Describe(Type<MobileInput>& type) {
    type.Base<UiPanel>()
        .Field("rectTransform", &MobileInput::rectTransform)
        .Field("leftStick", &MobileInput::leftStick)
        .Field("joystickHelper", &MobileInput::joystickHelper)
        .Field("stickParent", &MobileInput::stickParent)
        .Field("sitBtn", &MobileInput::sitBtn)
        .Field("sitOn", &MobileInput::sitOn);
}

void MobileInput::Show() {
    UiPanel::Show();
    // This also brings back a stick that SetActiveInput(false) had switched off earlier.
    SetActiveInput(true);
}

void MobileInput::Hide() {
    UiPanel::Hide();
    SetActiveInput(false);
}

void MobileInput::SetActiveInput(bool active) {
    stickParent->SetActive(active);
    sitBtn->SetActive(active);
    if (!active)
        ResetMovement(); // A hidden stick never hears of the finger's lifting.
}

void MobileInput::ResetMovement() {
    joystickHelper->ResetHelper();
    leftStick->SetLocalPosition(Vec3(0));
}

void RegisterMobileInput(Runtime& runtime) {
    runtime.Types().Add<JoystickHelper, MobileInput>();
}

} // namespace CodeBase::Input
