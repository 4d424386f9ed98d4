/*
 * Turns the state of mouse, pad and touches into pointer events. Each pointer goes through
 * Process, which raycasts, updates hover, sends scroll, and then handles press or drag and finally
 * release. The object hit need not handle an event itself: NearestWith climbs to the closest
 * ancestor that does, and Send calls that object's active handlers. Press stores the targets that
 * Drag and Release use later.
 */
#include "Engine/UI/EventSystem.h"

#include "Engine/Platform/Platform.h"
#include "Engine/UI/Widgets.h"

namespace Engine {
namespace {

/// In canvas units.
constexpr float DragThreshold = 6;

template <class Handler>
RefList<Handler> HandlersOn(const Ref<SceneObject>& object) {
    RefList<Handler> handlers;
    if (object)
        for (const auto& component : object->Components())
            if (auto* handler = dynamic_cast<Handler*>(component.get()); handler && component->IsActiveAndEnabled())
                handlers.emplace_back(handler);
    return handlers;
}

template <class Handler>
Ref<SceneObject> NearestWith(Ref<SceneObject> object) {
    while (object && HandlersOn<Handler>(object).empty())
        object = object->Parent();
    return object;
}

template <class Handler>
void Send(const Ref<SceneObject>& object, void (Handler::*method)(const PointerEvent&), const PointerEvent& event) {
    // The handlers are gathered before the first call, and one may destroy another, which is why
    // each reference is tested again.
    for (const Ref<Handler>& handler : HandlersOn<Handler>(object))
        if (handler)
            Guarded(handler.Get(), [&] { ((*handler).*method)(event); });
}

} // namespace

EventSystem::EventSystem() {
    Runtime::Current().On(Phase::Pointer).Subscribe(this, &EventSystem::Update);
    Subsystem<Focus>();
    for (int slot = 0; slot < Devices::MaxTouches; ++slot)
        _fingers[slot].event.pointerId = slot;
}

std::vector<RaycastResult> EventSystem::RaycastAll(PointerEvent& event) const {
    std::vector<RaycastResult> results = RaycastWorld(event);
    // A screen canvas covers the world whatever the distances. While the cursor is locked the
    // mouse passes it by, but touches still hit it.
    if (event.pointerId != PointerEvent::Mouse || !Cursor::IsLocked())
        if (const auto hit = Subsystem<Canvases>().RaycastScreen(event.position))
            results.insert(results.begin(), *hit);
    return results;
}

std::vector<RaycastResult> EventSystem::RaycastWorld(PointerEvent& event) const {
    std::vector<RaycastResult> results;
    for (const Ref<Canvas>& canvas : Subsystem<Canvases>().All())
        if (const auto hit = canvas->IsInWorld() ? canvas->Raycast(event.position) : std::nullopt)
            results.push_back(*hit);
    for (const Ref<Raycaster>& raycaster : _raycasters)
        raycaster->Raycast(event, results);
    // Nearest first, because callers take the front element as the hit.
    std::ranges::sort(results, {}, &RaycastResult::distance);
    return results;
}

// Works on a copy of the event, so the pointer's own raycasts stay as they are, and leaves out
// screen canvases. Only the nearest hit counts, even if nothing there handles a click.
void EventSystem::ClickWorldBeneath(PointerEvent event) const {
    const std::vector<RaycastResult> hits = RaycastWorld(event);
    if (hits.empty())
        return;
    event.currentRaycast = event.pressRaycast = hits.front();
    Send(NearestWith<IPointerClickHandler>(hits.front().object), &IPointerClickHandler::OnPointerClick, event);
}

bool EventSystem::MouseOverClickable() const {
    const Ref<SceneObject> target = NearestWith<IPointerClickHandler>(_mouse.event.currentRaycast.object);
    return std::ranges::any_of(HandlersOn<IPointerClickHandler>(target), [](const Ref<IPointerClickHandler>& handler) {
        return handler && handler->TakesClick();
    });
}

void EventSystem::Update() {
    const Devices& devices = Subsystem<Devices>();
    ButtonState button = devices.Get(MouseButton::Left);
    const ButtonState& pad = devices.Get(PadButton::South);
    // With the cursor locked, the pad's south button acts as the mouse button too.
    if (Cursor::IsLocked())
        button = {button.held || pad.held, button.pressed || pad.pressed, button.released || pad.released};
    _mouse.event.scroll = devices.Scroll();
    Process(_mouse, devices.MousePosition(), button);

    for (int slot = 0; slot < Devices::MaxTouches; ++slot) {
        const Touch& touch = devices.Touches()[slot];
        if (touch.held || touch.released)
            Process(_fingers[slot], touch.position, touch);
        // A lifted finger points at nothing, so whatever it hovered gets its exit after the
        // release.
        if (touch.released)
            Hover(_fingers[slot], {});
    }
}

void EventSystem::Process(Pointer& pointer, Vec2 position, const ButtonState& button) {
    PointerEvent& event = pointer.event;
    // A press starts without movement: a finger last seen at (100, 100) that lands at (500, 300)
    // would otherwise report (400, 200).
    event.delta = button.pressed ? Vec2(0) : position - event.position;
    event.position = position;
    const std::vector<RaycastResult> hits = RaycastAll(event);
    event.currentRaycast = hits.empty() ? RaycastResult() : hits.front();

    Hover(pointer, NearestWith<IPointerHoverHandler>(event.currentRaycast.object));
    if (event.scroll != Vec2(0))
        Send(NearestWith<IScrollHandler>(event.currentRaycast.object), &IScrollHandler::OnScroll, event);
    if (button.pressed)
        Press(pointer);
    else if (pointer.draggable && event.delta != Vec2(0))
        Drag(pointer);
    // Also runs while the button simply stays up; the stored targets are empty by then and nothing
    // is sent. A press and release within one frame can still give down, up and click.
    if (!button.held)
        Release(pointer);
}

void EventSystem::Hover(Pointer& pointer, const Ref<SceneObject>& target) {
    if (pointer.hovered == target)
        return;
    Send(std::exchange(pointer.hovered, target), &IPointerHoverHandler::OnPointerExit, pointer.event);
    Send(target, &IPointerHoverHandler::OnPointerEnter, pointer.event);
}

void EventSystem::Press(Pointer& pointer) {
    PointerEvent& event = pointer.event;
    event.pressPosition = event.position;
    event.pressRaycast = event.currentRaycast;
    pointer.pressed = NearestWith<IPointerPressHandler>(event.currentRaycast.object);
    pointer.clickable = NearestWith<IPointerClickHandler>(event.currentRaycast.object);
    pointer.draggable = NearestWith<IDragHandler>(event.currentRaycast.object);
    Send(pointer.pressed, &IPointerPressHandler::OnPointerDown, event);
}

void EventSystem::Drag(Pointer& pointer) {
    const PointerEvent& event = pointer.event;
    if (!pointer.dragging) {
        // At a screen scale of 1.5 the pointer must get 9 pixels away from where it was pressed.
        // Until then a press on a button in a list can still become a click.
        if (glm::distance(event.position, event.pressPosition) < DragThreshold * Canvas::ScreenScale())
            return;
        pointer.dragging = true;
        // Dragging a list by one of its buttons does not press the button.
        if (pointer.clickable != pointer.draggable)
            pointer.clickable = {};
        Send(pointer.draggable, &IDragHandler::OnBeginDrag, event);
    }
    Send(pointer.draggable, &IDragHandler::OnDrag, event);
}

void EventSystem::Release(Pointer& pointer) {
    const PointerEvent& event = pointer.event;
    Send(std::exchange(pointer.pressed, {}), &IPointerPressHandler::OnPointerUp, event);
    const Ref<SceneObject> clickable = std::exchange(pointer.clickable, {});
    // A click needs the same target at release as at press, so moving off a button before letting
    // go calls it off.
    if (clickable && clickable == NearestWith<IPointerClickHandler>(event.currentRaycast.object))
        Send(clickable, &IPointerClickHandler::OnPointerClick, event);
    const Ref<SceneObject> draggable = std::exchange(pointer.draggable, {});
    // A press that never passed the threshold ends without OnEndDrag, just as it had no
    // OnBeginDrag.
    if (std::exchange(pointer.dragging, false))
        Send(draggable, &IDragHandler::OnEndDrag, event);
}

void RegisterUi(Runtime& runtime) {
    runtime.Types()
        .Add<RectTransform, LayoutGroup, Canvas, CanvasGroup, Graphic, Image, Text, Selectable, Button, Toggle, Slider,
             Dropdown, ScrollView, Raycaster, PhysicsRaycaster>();
}

} // namespace Engine
