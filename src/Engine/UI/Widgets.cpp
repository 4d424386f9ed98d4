/*
 * Gives buttons, toggles, sliders, dropdowns and scroll views their behaviour. The WithoutNotify
 * setters bring a value and its visuals into step silently, and OnValueChanged is raised on top of
 * them only where the value has really changed. A dropdown builds its popup anew at each opening
 * and holds it in _open until Close or OnDisable destroys it.
 */
#include "Engine/UI/Widgets.h"

#include "Engine/Scene/SceneManager.h"

namespace Engine {

void Button::Describe(Type<Button>& type) {
    type.Base<Selectable>().Field("onClick", &Button::onClick);
}

void Button::Submit() {
    if (!Accept())
        return;
    // The event set in the scene's data runs ahead of the subscribers in code.
    onClick();
    OnClick();
}

void Toggle::Describe(Type<Toggle>& type) {
    type.Base<Selectable>()
        .Field("isOn", &Toggle::isOn)
        .Field("whenOn", &Toggle::whenOn)
        .Field("whenOff", &Toggle::whenOff);
}

void Toggle::SetIsOn(bool value) {
    if (value == isOn)
        return;
    SetIsOnWithoutNotify(value);
    OnValueChanged(value);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    isOn = value;
    if (whenOn)
        whenOn->SetActive(isOn);
    if (whenOff)
        whenOff->SetActive(!isOn);
}

void Toggle::Submit() {
    if (Accept())
        SetIsOn(!isOn);
}

void Slider::Describe(Type<Slider>& type) {
    type.Base<Selectable>()
        .Field("value", &Slider::value)
        .Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .Field("track", &Slider::track)
        .Field("handle", &Slider::handle)
        .Field("fill", &Slider::fill);
}

void Slider::SetValue(float newValue) {
    const float before = value;
    SetValueWithoutNotify(newValue);
    // Compared after clamping, so pushing a slider on at its end raises nothing.
    if (value != before)
        OnValueChanged(value);
}

void Slider::SetValueWithoutNotify(float newValue) {
    // fmax and fmin pass over a NaN, so one given as the new value ends as minValue.
    value = std::fmin(std::fmax(newValue, minValue), maxValue);
    const float fraction = InverseLerp(minValue, maxValue, value);
    if (fill)
        fill->SetFillAmount(fraction);
    // Equal anchors keep the handle from stretching: 2.5 in a range of 0 to 10 puts it at 0.25 of
    // its parent's width.
    if (handle)
        handle->anchor.min.x = handle->anchor.max.x = fraction;
}

void Slider::SetRange(float min, float max) {
    minValue = std::min(min, max);
    maxValue = std::max(min, max);
    // The value may move to fit the new range, and no event tells of it.
    SetValueWithoutNotify(value);
}

bool Slider::Move(Vec2 direction) {
    constexpr float Steps = 20;
    // A sideways step is a twentieth of the range, 0.5 for 0 to 10, and is used up even at the end
    // of the track. An upright one changes nothing and returns false, so the focus moves on.
    SetValue(value + direction.x * (maxValue - minValue) / Steps);
    return direction.x != 0;
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    // A press alone already moves the value to that point, before any drag.
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    const Rect& line = track->LocalRect();
    if (const auto point = track->ScreenToLocal(event.position); point && IsInteractable())
        SetValue(Lerp(minValue, maxValue, InverseLerp(line.min.x, line.max.x, point->x)));
}

void Dropdown::Describe(Type<Dropdown>& type) {
    type.Base<Selectable>()
        .Field("options", &Dropdown::options)
        .Field("value", &Dropdown::value)
        .Field("label", &Dropdown::label)
        .Field("popup", &Dropdown::popup)
        .Field("item", &Dropdown::item);
}

void Dropdown::SetOptions(std::vector<std::string> texts) {
    options = std::move(texts);
    // Keeps the index if it still exists: 4 becomes 2 when only three options are left.
    SetValueWithoutNotify(value);
}

void Dropdown::SetValueWithoutNotify(int index) {
    // The order matters for an empty list, where min gives -1 and max then lifts it to 0.
    value = std::max(0, std::min(index, int(options.size()) - 1));
    label->SetText(options.empty() ? "" : options[value]);
}

void Dropdown::Submit() {
    // Accept comes last because it raises the press event, which an empty or already open dropdown
    // should not do.
    if (options.empty() || _open || !Accept())
        return;
    _open = Instantiate(*popup, &Owner());
    _open->GetComponent<Button>()->OnClick.Subscribe(this, &Dropdown::Close);
    const Ref<SceneObject> list = _open->Find("List");
    for (int index = 0; index < std::ssize(options); ++index) {
        Button& button = Instantiate(*item, list.Get());
        button.Owner().SetName(options[index]);
        button.Owner().GetComponentInChildren<Text>()->SetText(options[index]);
        // The index is captured by value, since the click comes after the loop has ended.
        button.OnClick.Subscribe(this, [this, index] { Pick(index); });
        if (const auto mark = button.Owner().Find("Mark"))
            mark->SetActive(index == value);
        if (index == value)
            Subsystem<Focus>().Set(button);
    }

    // Below the dropdown, or above it where there is no room.
    constexpr float Gap = 6;
    const Rect pixels = Owner().GetComponent<RectTransform>()->ScreenRect();
    const Rect own{pixels.min / Canvas::ScreenScale(), pixels.max / Canvas::ScreenScale()};
    RectTransform& rect = *list->GetComponent<RectTransform>();
    rect.anchor = {Vec2(0), Vec2(0)};
    rect.size = {own.Size().x, 0};
    // The height of 0 follows the content, so it is known only after a layout. The second layout
    // below applies the position worked out from it.
    _open->GetComponent<Canvas>()->Layout();
    // With the dropdown's lower edge at 200, a list 150 high starts at 44, while one of 250 would
    // start at -56 and goes above instead.
    const float below = own.min.y - Gap - rect.LocalRect().Size().y;
    rect.position = {own.min.x, below >= 0 ? below : own.max.y + Gap};
    _open->GetComponent<Canvas>()->Layout();
}

void Dropdown::Pick(int index) {
    // Closing first means that subscribers to OnValueChanged find the popup let go and the focus
    // back on the dropdown.
    Close();
    if (index == value)
        return;
    SetValueWithoutNotify(index);
    OnValueChanged(value);
}

void Dropdown::Close() {
    Destroy(std::exchange(_open, {}));
    Subsystem<Focus>().Set(this);
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    // Unlike Close, this leaves the focus alone, as the dropdown itself is going away.
    Destroy(std::exchange(_open, {}));
}

void ScrollView::Describe(Type<ScrollView>& type) {
    type.Base<Component>().Field("content", &ScrollView::content);
}

void ScrollView::Reveal(const Rect& area) {
    constexpr float Margin = 8;
    const Rect view = Owner().GetComponent<RectTransform>()->ScreenRect();
    // Raising the content's position moves it up, so an area above the view needs a negative
    // scroll. At a scale of 2, one reaching 40 pixels past the top scrolls by -20 - 8 = -28 units.
    if (area.max.y > view.max.y)
        ScrollBy((view.max.y - area.max.y) / Canvas::ScreenScale() - Margin);
    else if (area.min.y < view.min.y)
        ScrollBy((view.min.y - area.min.y) / Canvas::ScreenScale() + Margin);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    ScrollBy(event.delta.y / Canvas::ScreenScale());
}

void ScrollView::OnScroll(const PointerEvent& event) {
    constexpr float Notch = 60;
    ScrollBy(-event.scroll.y * Notch);
}

void ScrollView::ScrollBy(float units) {
    const float hidden = content->LocalRect().Size().y - Owner().GetComponent<RectTransform>()->LocalRect().Size().y;
    // Content 900 high in a view of 600 can move from 0 to 300. Content that fits would make
    // `hidden` negative, and the inner max then holds it at 0.
    content->position.y = glm::clamp(content->position.y + units, 0.0f, std::max(hidden, 0.0f));
}

} // namespace Engine
