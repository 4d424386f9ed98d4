#include "CodeBase/Gameplay/Tutorial/TutorialView.h"

#include "Engine/Platform/Devices.h"
#include "Engine/UI/PadPointer.h"

namespace CodeBase::Gameplay {
namespace {

/// Whether any button of the kind, up to `Last`, was pressed in this frame.
template <auto Last>
bool AnyPressed(const Devices& devices) {
    for (int button = 0; button <= static_cast<int>(Last); ++button)
        if (devices.Get(static_cast<decltype(Last)>(button)).pressed)
            return true;
    return false;
}

/// Whether the gamepad was used in this frame, the keyboard or mouse, or neither.
std::optional<bool> GamepadInUse() {
    const Devices& devices = Subsystem<Devices>();
    // The pad's pointer clicks with the mouse's button.
    if (devices.Get(Stick::Left) != Vec2(0) || devices.Get(Stick::Right) != Vec2(0) ||
        AnyPressed<PadButton::DpadRight>(devices) || Subsystem<PadPointer>().IsInUse())
        return true;
    // Not the mouse's travel: locking the cursor moves it too.
    if (AnyPressed<MouseButton::Middle>(devices) || AnyPressed<Key::F4>(devices))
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
