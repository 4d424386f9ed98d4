#pragma once

#include "Engine/UI/Canvas.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/Text.h"

namespace Engine {

class Button : public Selectable, public virtual IPointerClickHandler {
public:
    static void Describe(Type<Button>& type);

    void Submit() override;
    void OnPointerClick(const PointerEvent&) override { Submit(); }

    Event<> OnClick;

private:
    DesignerEvent onClick;
};

class Toggle : public Selectable, public virtual IPointerClickHandler {
public:
    static void Describe(Type<Toggle>& type);

    bool IsOn() const { return isOn; }
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);

    void Submit() override;
    void OnPointerClick(const PointerEvent&) override { Submit(); }

    Event<bool> OnValueChanged;

protected:
    void OnCreate() override { SetIsOnWithoutNotify(isOn); }

private:
    bool isOn = false;
    Ref<SceneObject> whenOn, whenOff;
};

class Slider : public Selectable, public virtual IDragHandler {
public:
    static void Describe(Type<Slider>& type);

    float Value() const { return value; }
    /// Values are kept within the range.
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);
    void SetRange(float min, float max);

    bool Move(Vec2 direction) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    Event<float> OnValueChanged;

protected:
    void OnCreate() override { SetValueWithoutNotify(value); }

private:
    float value = 0;
    float minValue = 0;
    float maxValue = 1;
    Ref<RectTransform> track, handle;
    Ref<Image> fill;
};

/// Shows one of its options, and the list of all of them when it is pressed.
class Dropdown : public Selectable, public virtual IPointerClickHandler {
public:
    static void Describe(Type<Dropdown>& type);

    const std::vector<std::string>& Options() const { return options; }
    void SetOptions(std::vector<std::string> texts);
    int Value() const { return value; }
    void SetValueWithoutNotify(int index);

    void Submit() override;
    void OnPointerClick(const PointerEvent&) override { Submit(); }

    Event<int> OnValueChanged;

protected:
    void OnCreate() override { SetValueWithoutNotify(value); }
    void OnDisable() override;

private:
    void Pick(int index);
    void Close();

    std::vector<std::string> options;
    int value = 0;
    Ref<Text> label;
    /// A template with a canvas, a button on its root that dismisses it, and a layout group named "List".
    Ref<SceneObject> popup;
    Ref<Button> item;

    Ref<SceneObject> _open;
};

/// Scrolls its content, which hangs on its top edge, up and down.
class ScrollView : public Component, public virtual IDragHandler, public virtual IScrollHandler {
public:
    static void Describe(Type<ScrollView>& type);

    SceneObject& Content() const { return content->Owner(); }
    /// Scrolls until that area of the screen is in view.
    void Reveal(const Rect& area);

    void OnDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;

private:
    void ScrollBy(float units);

    Ref<RectTransform> content;
};

} // namespace Engine
