/*
 * Keeps the hover and press state of widgets and moves one focus among them by keys and gamepad.
 * In each pointer phase Focus::Update reads a step, decides whether the focus shows, gathers
 * candidates, and then goes back, submits, or offers the step to the current widget before looking
 * for a neighbour. Widgets report to Focus in turn, through the events that Accept and
 * OnPointerEnter raise.
 */
#include "Engine/UI/Selectable.h"

#include "Engine/Core/Time.h"
#include "Engine/Platform/Devices.h"
#include "Engine/Platform/Platform.h"
#include "Engine/UI/PadPointer.h"
#include "Engine/UI/Widgets.h"

namespace Engine {
namespace {

constexpr float FirstRepeat = 0.4f;
constexpr float NextRepeat = 0.12f;
constexpr float StickThreshold = 0.5f;

/// Whether a pointer could get at the widget, if need be after scrolling.
bool IsUncovered(const Selectable& widget, const Placement& placement) {
    const Ref<ScrollView> list = placement.clip ? widget.Owner().GetComponentInParent<ScrollView>() : nullptr;
    // A widget in a list may be scrolled out of sight, so the middle of the visible part is probed
    // instead and a hit on anything within the list counts.
    const auto hit = Subsystem<Canvases>().RaycastScreen((list ? *placement.clip : placement.Bounds()).Center());
    return hit && hit->object->IsWithin(list ? list->Owner() : widget.Owner());
}

} // namespace

void Selectable::Describe(Type<Selectable>& type) {
    type.Base<Component>()
        .Field("interactable", &Selectable::interactable)
        .Field("navigable", &Selectable::navigable)
        .Field("back", &Selectable::back)
        .Method("SetInteractable", &Selectable::SetInteractable);
}

float Selectable::Highlight() const {
    return !interactable ? 0 : _pressed ? -0.2f : _hovered ? 0.14f : 0;
}

void Selectable::OnEnable() {
    // One counter serves all widgets, and enabling one again gives it a higher number, so GoBack
    // can find the latest.
    static std::uint64_t shown = 0;
    _shownAt = ++shown;
}

void Selectable::OnPointerEnter(const PointerEvent& event) {
    _hovered = true;
    // Without the test of delta, a widget that appears under a resting pointer would raise
    // OnHovered too.
    if (interactable && navigable && event.delta != Vec2(0))
        Subsystem<Focus>().OnHovered();
}

bool Selectable::Accept() {
    if (!interactable || !IsActiveAndEnabled())
        return false;
    // A widget that is not navigable may still act, but raises neither event.
    if (navigable)
        back ? Subsystem<Focus>().OnBackPressed() : Subsystem<Focus>().OnPressed();
    return true;
}

Focus::Focus() {
    // Asked for first, so that its handler for this phase is subscribed ahead of the one below.
    Subsystem<PadPointer>();
    Runtime::Current().On(Phase::Pointer).Subscribe(this, &Focus::Update);
}

std::vector<Focus::Candidate> Focus::Candidates() {
    std::vector<Candidate> candidates;
    const RefList<Canvas>& canvases = Subsystem<Canvases>().All();
    // Widgets that take no focus stay in the list, because GoBack considers them as well; Update
    // removes them only after that.
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas)
        for (const Canvas::Item& item : (*canvas)->Items())
            if (!(*canvas)->IsInWorld() && item.takesPointer && item.selectable && item.selectable->IsInteractable())
                candidates.push_back({item.selectable, item.placement.Bounds(),
                                      item.selectable->navigable && IsUncovered(*item.selectable, item.placement)});
    return candidates;
}

Vec2 Focus::ReadStep() {
    const Devices& devices = Subsystem<Devices>();
    const auto held = [&](Key key, PadButton button) { return devices.Get(key).held || devices.Get(button).held; };
    const Vec2 push = devices.Get(Stick::Left) + devices.Get(Stick::Hat) +
                      Vec2(held(Key::RightArrow, PadButton::DpadRight) - held(Key::LeftArrow, PadButton::DpadLeft),
                           held(Key::UpArrow, PadButton::DpadUp) - held(Key::DownArrow, PadButton::DpadDown));
    Vec2 direction(0);
    // Only the stronger axis counts, so a step is never diagonal: a push of (0.7, 0.6) gives (1,
    // 0). A tie goes to the upright axis.
    const int axis = std::abs(push.x) > std::abs(push.y) ? 0 : 1;
    if (std::abs(push[axis]) > StickThreshold)
        direction[axis] = glm::sign(push[axis]);

    // A new direction steps at once, a held one again after 0.4 seconds and then every 0.12.
    // Letting go counts as a change too, so a quick second push does not wait for the repeat.
    const bool changed = std::exchange(_heldDirection, direction) != direction;
    if (!changed && Time::UnscaledNow() < _repeatAt)
        return Vec2(0);
    _repeatAt = Time::UnscaledNow() + (changed ? FirstRepeat : NextRepeat);
    return direction;
}

void Focus::Update() {
    const Devices& devices = Subsystem<Devices>();
    // Read ahead of the returns below, so that _heldDirection follows the stick even in frames
    // that don't use the step.
    const Vec2 step = ReadStep();
    PadPointer& padPointer = Subsystem<PadPointer>();
    if (step != Vec2(0))
        padPointer.PutAway();
    if (Cursor::IsLocked() || devices.Get(MouseButton::Left).pressed || devices.PrimaryTouch().pressed) {
        _shown = false;
        return;
    }
    _shown = _shown && !padPointer.IsInUse();
    // While the pad pointer is in use, the south button is its mouse button and must not submit
    // the focused widget as well.
    const bool submit =
        !padPointer.IsInUse() && (devices.Get(Key::Enter).pressed || devices.Get(PadButton::South).pressed);
    const bool back = devices.Get(PadButton::East).pressed || (escapeGoesBack && devices.Get(Key::Escape).pressed);
    // Gathering candidates casts a ray for every navigable one, so it is skipped while the focus
    // is hidden and no key asks for it. While it shows, the work is done each frame to notice when
    // the current widget has gone.
    if (!_shown && step == Vec2(0) && !submit && !back)
        return;

    std::vector<Candidate> candidates = Candidates();
    if (back)
        return GoBack(candidates);
    std::erase_if(candidates, [](const Candidate& each) { return !each.takesFocus; });
    if (candidates.empty()) {
        _shown = false;
        return;
    }

    // The first key only shows where the focus is.
    const auto current = std::ranges::find(candidates, _current, &Candidate::widget);
    // If the current widget is no longer a candidate, the first one replaces it and the key does
    // nothing else this frame.
    if (!std::exchange(_shown, true) || current == candidates.end()) {
        if (current == candidates.end())
            _current = candidates.front().widget;
    } else if (submit) {
        _current->Submit();
    } else if (step != Vec2(0) && !_current->Move(step)) {
        Step(candidates, current->area, step);
    }
}

// The last shown is the innermost step: a page over the panel that opened it, a list over its dropdown.
void Focus::GoBack(const std::vector<Candidate>& candidates) {
    const Candidate* found = nullptr;
    for (const Candidate& each : candidates)
        // One that takes no focus is a backdrop, and its own panel covers its middle.
        if (each.widget->back && (each.takesFocus || !each.widget->navigable) &&
            (!found || each.widget->_shownAt > found->widget->_shownAt))
            found = &each;
    if (found)
        found->widget->Submit();
}

void Focus::Step(const std::vector<Candidate>& candidates, const Rect& from, Vec2 direction) {
    const int along = direction.x != 0 ? 0 : 1;
    const Candidate* best = nullptr;
    float bestCost = 0;
    for (const Candidate& each : candidates) {
        const Vec2 offset = each.area.Center() - from.Center();
        // The space between the facing edges on each axis, negative where the two overlap: widths
        // of 100 with centres 130 apart leave 30.
        const Vec2 gap = glm::abs(offset) - (each.area.Size() + from.Size()) / 2.0f;
        // Drops the widget the step starts from, whose offset is zero, anything behind it, and
        // anything overlapping it by more than one pixel along the step.
        if (glm::dot(offset, direction) <= 0 || gap[along] < -1)
            continue;
        // Sideways steps keep to the row, if they can; upright ones go to the next row.
        const float aside = std::max(gap[1 - along], 0.0f) * (along == 0 ? 4 : 0.1f);
        // For a sideways step, a widget 10 ahead but 20 off the row costs 10 + 80 and loses to one
        // in the row 60 ahead. The small last term decides between near equals in favour of the
        // better aligned.
        const float cost = gap[along] + aside + 0.01f * std::abs(offset[1 - along]);
        if (!best || cost < bestCost) {
            best = &each;
            bestCost = cost;
        }
    }
    if (!best)
        return;
    // A slider keeps sideways steps for itself, so its row is entered at the widget before it.
    if (along == 1 && best->widget.As<Slider>())
        for (const Candidate& each : candidates)
            if (each.area.max.x <= best->area.min.x &&
                each.area.Contains({each.area.Center().x, best->area.Center().y}))
                best = &each;
    _current = best->widget;
    if (const auto list = _current->Owner().GetComponentInParent<ScrollView>())
        list->Reveal(best->area);
    OnHovered();
}

} // namespace Engine
