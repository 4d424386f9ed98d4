/*
 * Filters raw action callbacks down to the hooks that game systems override. Most pass on only the
 * performed phase, so that a press triggers its hook once and not again as it starts or ends. The
 * look and interaction listeners also choose their source by platform, and the pointer listeners
 * store the latest state for later queries.
 */
#include "CodeBase/Input/Listeners.h"

#include "Engine/Platform/Devices.h"
#include "Engine/UI/EventSystem.h"

namespace CodeBase::Input {

void PlayerActionsListener::OnPointer(const InputContext& context) {
    if (context.IsPerformed())
        _pointerPosition = context.value;
}

void PlayerActionsListener::OnSit(const InputContext& context) {
    if (context.IsPerformed())
        Sit();
}

void LookActionsListener::OnLook(const InputContext& context) {
    // Phones are left out here, because there the touch deltas turn the view.
    if (!_platform.IsMobile() && context.IsPerformed())
        OnLook(context.value);
}

void LookActionsListener::OnTouch0(const InputContext& context) {
    // Without a zone the last choice stands, at first the first finger. A cancelled touch does not
    // change it either, so the choice survives the lifting of the finger.
    if (const std::optional<Rect> zone = _deadZone.ScreenRect(); zone && !context.IsCancelled())
        _touch0IsLook = !zone->Contains(context.value);
}

void LookActionsListener::OnTouch0Delta(const InputContext& context) {
    if (_platform.IsMobile() && _touch0IsLook && context.IsPerformed())
        OnLook(context.value);
}

void LookActionsListener::OnTouch1Delta(const InputContext& context) {
    // The exact opposite of the test in OnTouch0Delta, so the two fingers never turn the view at
    // once.
    if (_platform.IsMobile() && !_touch0IsLook && context.IsPerformed())
        OnLook(context.value);
}

void LookActionsListener::OnPointer(const InputContext& context) {
    // On phones the flag keeps its initial true.
    if (!_platform.IsMobile())
        _hasPointer = !context.IsCancelled();
}

void PointerListener::OnPointerPos(const InputContext& context) {
    if (context.IsPerformed())
        _pointerPosition = context.value;
}

bool PointerListener::IsPointerOverUIObject() const {
    PointerEvent event{.position = _pointerPosition};
    return std::ranges::any_of(Subsystem<EventSystem>().RaycastAll(event), [](const RaycastResult& result) {
        // A hit without a module counts as interface whatever its layer; one with a module counts
        // only on the layer UI.
        return !result.module || result.object->GetLayer() == Layers::UI;
    });
}

void NumberActionsListener::OnNumber(int digit, const InputContext& context) {
    if (context.IsPerformed())
        OnNumberButtonPerformed(digit);
}

void NumberActionsListener::OnNext(const InputContext& context) {
    if (context.IsPerformed())
        OnNextButtonPerformed();
}

void PauseActionsListener::OnEsc(const InputContext& context) {
    if (context.IsPerformed())
        OnPause();
}

void InventoryActionsListener::OnInventory(const InputContext& context) {
    if (context.IsPerformed())
        OnInventoryButtonPerformed();
}

void InventoryActionsListener::OnThrow(const InputContext& context) {
    if (context.IsPerformed())
        OnThrowButtonPerformed();
}

void InventoryActionsListener::OnUse(const InputContext& context) {
    if (context.IsPerformed())
        UseSelectableItem();
}

void InventoryActionsListener::OnInventoryReward(const InputContext& context) {
    if (context.IsPerformed())
        OnInventoryRewarded();
}

void GameplayActionsListener::OnRequestHint(const InputContext& context) {
    if (context.IsPerformed())
        ShowHint();
}

void InteractionActionsListener::OnInteractStart(const InputContext& context) {
    if (context.IsPerformed())
        OnStart(ScreenPoint());
}

void InteractionActionsListener::OnInteractEnd(const InputContext& context) {
    if (context.IsPerformed())
        OnEnd(ScreenPoint());
}

Vec2 InteractionActionsListener::ScreenPoint() const {
    // The value is read at the moment of the call, so start and end may report different points on
    // a phone.
    return _platform.IsMobile() ? Subsystem<Devices>().PrimaryTouch().position : Screen::Center();
}

} // namespace CodeBase::Input
