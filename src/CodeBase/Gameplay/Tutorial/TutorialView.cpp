#include "CodeBase/Gameplay/Tutorial/TutorialView.h"

#include "Engine/Platform/Devices.h"
#include "Engine/UI/PadPointer.h"

namespace CodeBase::Gameplay {
namespace {

/// Whether the gamepad was used in this frame, the keyboard or mouse, or neither.
std::optional<bool> GamepadInUse() {
    const Devices& devices = Subsystem<Devices>();
    const auto anyPressed = [&]<class Button>(Button last) {
        for (int button = 0; button <= static_cast<int>(last); ++button)
            if (devices.Get(static_cast<Button>(button)).pressed)
                return true;
        return false;
    };
    // The pad's pointer clicks with the mouse's button.
    if (devices.Get(Stick::Left) != Vec2(0) || devices.Get(Stick::Right) != Vec2(0) ||
        anyPressed(PadButton::DpadRight) || Subsystem<PadPointer>().IsInUse())
        return true;
    // Not the mouse's travel: locking the cursor moves it too.
    if (anyPressed(MouseButton::Middle) || anyPressed(Key::F4))
        return false;
    return std::nullopt;
}

} // namespace

void ControlLabel::Describe(Type<ControlLabel>& type) {
    type.Base<Component>()
        .Field("label", &ControlLabel::label)
        .Field("keyboard", &ControlLabel::keyboard)
        .Field("gamepad", &ControlLabel::gamepad);
}

void TutorialHintView::Describe(Type<TutorialHintView>& type) {
    type.Base<UiPanel>().Method("Click", &TutorialHintView::Click);
}

void TutorialView::Describe(Type<TutorialView>& type) {
    type.Base<UiPanel>()
        .Field("movementHintView", &TutorialView::movementHintView)
        .Field("rewardHintView", &TutorialView::rewardHintView)
        .Field("stealthHintView", &TutorialView::stealthHintView);
}

void TutorialView::OnUpdate() {
    if (const std::optional<bool> isGamepad = GamepadInUse(); isGamepad && *isGamepad != _isGamepad)
        ShowControlsFor(*isGamepad);
}

void TutorialView::ShowControlsFor(bool isGamepad) {
    _isGamepad = isGamepad;
    for (const Ref<ControlLabel>& label : Owner().GetComponentsInChildren<ControlLabel>())
        label->ShowFor(isGamepad);
}

void TutorialView::ShowHint(TutorialHintView& hint) {
    HideCurrentHint();
    _currentHintView = hint;
    hint.OnClicked.Subscribe(this, [this] { OnHideCurrentHint(); });
    hint.Show();
    Show();
    ShowControlsFor(_isGamepad);
}

void TutorialView::HideCurrentHint() {
    if (const auto hint = std::exchange(_currentHintView, nullptr)) {
        hint->OnClicked.Unsubscribe(this);
        hint->Hide();
    }
    Hide();
}

} // namespace CodeBase::Gameplay
