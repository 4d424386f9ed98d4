#pragma once

#include "CodeBase/Utility/LocalizedWidgets.h"
#include "CodeBase/Utility/UiPanel.h"

namespace CodeBase::Utility {

/// Shows one message at a time.
class ToastView : public UiPanel {
public:
    static void Describe(Type<ToastView>& type);

    /// `duration` is in game time. A line of a character's is headed by the speaker's name.
    void ShowMessage(const LocalizedStringWrapper& message, float duration, const LocalizedStringWrapper& speaker = {});
    /// Puts away the line that is showing before its time is up.
    void HideMessage();

private:
    Task<> HideAfter(float seconds);

    Ref<LocalizedText> messageText;
    Ref<LocalizedText> speakerText; ///< None where no one speaks.
};

/// Fits a rectangle, its own unless given, to the part of the screen that nothing covers, each time it is enabled.
class SafeAreaHandler : public Component {
public:
    static void Describe(Type<SafeAreaHandler>& type);

private:
    void OnEnable() override;

    Ref<RectTransform> safeAreaPanel;
};

/// Writes a slider's value into a text.
class SliderValueText : public Component {
public:
    static void Describe(Type<SliderValueText>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Write(float value);

    Ref<Slider> slider;
    Ref<Text> text;
    std::string format = "{0}";
};

/// Turns its object by the same angle each frame, so also while the game is paused.
class Rotor : public Component {
public:
    static void Describe(Type<Rotor>& type);

private:
    void OnUpdate() override;

    float rotationSpeed = 0; ///< Degrees for each second's worth of fixed steps.
};

} // namespace CodeBase::Utility
