/*
 * Implements four small interface components: a timed message, a panel fitted to the safe area, a
 * text that follows a slider, and a rotating object. Each names its fields to the type system in
 * Describe and does its work when called, enabled or updated.
 */
#include "CodeBase/Utility/UiComponents.h"

#include "Engine/Platform/Platform.h"

namespace CodeBase::Utility {

void ToastView::Describe(Type<ToastView>& type) {
    type.Base<UiPanel>().Field("messageText", &ToastView::messageText).Field("speakerText", &ToastView::speakerText);
}

void ToastView::ShowMessage(const LocalizedStringWrapper& message, float duration,
                            const LocalizedStringWrapper& speaker) {
    Hide();
    // Ends the timer of the message before, which would otherwise hide this one too early.
    StopRoutines();
    messageText->SetWrapper(message);
    if (speakerText) {
        speakerText->Owner().SetActive(static_cast<bool>(speaker));
        speakerText->SetWrapper(speaker);
    }
    Show();
    StartRoutine(HideAfter(duration));
}

void ToastView::HideMessage() {
    StopRoutines();
    Hide();
}

Task<> ToastView::HideAfter(float seconds) {
    co_await Delay(seconds);
    Hide();
}

void SafeAreaHandler::Describe(Type<SafeAreaHandler>& type) {
    type.Base<Component>().Field("safeAreaPanel", &SafeAreaHandler::safeAreaPanel);
}

void SafeAreaHandler::OnEnable() {
    const Ref<RectTransform> panel = safeAreaPanel ? safeAreaPanel : Owner().GetComponent<RectTransform>();
    // Anchors are fractions of the screen: on 1000 x 2000 pixels, a safe area from (0, 100) to
    // (1000, 1900) gives (0, 0.05) and (1, 0.95).
    panel->anchor = {Screen::SafeArea().min / Screen::Size(), Screen::SafeArea().max / Screen::Size()};
}

void SliderValueText::Describe(Type<SliderValueText>& type) {
    type.Base<Component>()
        .Field("slider", &SliderValueText::slider)
        .Field("text", &SliderValueText::text)
        .Field("format", &SliderValueText::format);
}

void SliderValueText::OnEnable() {
    // The event reports only later changes, so the present value is written first.
    Write(slider->Value());
    slider->OnValueChanged.Subscribe(this, &SliderValueText::Write);
}

void SliderValueText::OnDisable() {
    if (slider)
        slider->OnValueChanged.Unsubscribe(this);
}

void SliderValueText::Write(float value) {
    // The format is known only at run time; fmt throws if it is malformed.
    text->SetText(fmt::format(fmt::runtime(format), value));
}

void Rotor::Describe(Type<Rotor>& type) {
    type.Base<Component>().Field("rotationSpeed", &Rotor::rotationSpeed);
}

void Rotor::OnUpdate() {
    Owner().Rotate({0, 0, rotationSpeed * Time::FixedStep});
}

} // namespace CodeBase::Utility
