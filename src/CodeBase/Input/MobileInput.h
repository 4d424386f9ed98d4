#pragma once

#include "CodeBase/Utility/UiPanel.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Pointer.h"

namespace CodeBase::Input {

/// Makes the stick float: it jumps to where the finger goes down, and returns when the finger is lifted. A quick tap
/// passes through to what the player sees there, as a tap anywhere else would.
class JoystickHelper : public Component, public virtual IPointerPressHandler {
public:
    static void Describe(Type<JoystickHelper>& type);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void ResetHelper();

private:
    void OnCreate() override;
    void SetVisible(bool visible);

    Ref<RectTransform> image;
    Ref<Image> joystick;
    bool hideWhenNotClicked = false;

    std::optional<Vec2> _startPosition;
    std::optional<int> _finger;
    double _pressTime = 0;
};

/// The panel of on-screen controls.
class MobileInput : public Utility::UiPanel {
public:
    static void Describe(Type<MobileInput>& type);

    void Show() override;
    void Hide() override;
    void SetActiveInput(bool active);
    void ResetMovement();
    void ShowCrouched(bool crouched) { sitOn->SetActive(crouched); }

    /// Where a finger steers; an empty rectangle while the stick is hidden, as in a closet, so that a finger looks
    /// from anywhere.
    Rect ScreenRect() const { return stickParent->IsActiveInHierarchy() ? rectTransform->ScreenRect() : Rect{}; }

private:
    Ref<RectTransform> rectTransform;
    Ref<SceneObject> leftStick;
    Ref<JoystickHelper> joystickHelper;
    Ref<SceneObject> stickParent;
    Ref<SceneObject> sitBtn;
    Ref<SceneObject> sitOn; ///< Lights the crouch button.
};

void RegisterMobileInput(Runtime& runtime);

} // namespace CodeBase::Input
