/*
 * Ties named input actions to typed callbacks. Constructing an accessor runs its member
 * initializers in order, and each passes Route an action's name and the callback that goes with
 * it, then keeps the returned action for direct use. Listeners implement the callback interfaces,
 * and InputSystem adds them to the accessors. A new action therefore needs its callback and its
 * route together, under the name that the action table uses.
 */
#pragma once

#include "CodeBase/Input/MapActions.h"

// For each map of the action table: the callbacks that receive its actions, and the accessor that holds them.

namespace CodeBase::Input {

// A callback can arrive for more than one phase of an action, so implementers test the context, as
// the listeners do with IsPerformed and IsCancelled. The base is virtual so that a class which
// implements several of these interfaces has a single Object.
class IPlayerActions : public virtual Object {
public:
    // PlayerActionsListener leaves this empty and reads the move action's value when it needs the
    // direction.
    virtual void OnMove(const InputContext& context) = 0;
    virtual void OnPointer(const InputContext& context) = 0;
    virtual void OnSit(const InputContext& context) = 0;
};

// The inherited constructor takes the map, and the initializers below then run on the finished
// base. Reference members cannot be bound again, so an accessor cannot be assigned to.
struct PlayerActions : MapActions<IPlayerActions> {
    using MapActions::MapActions;
    // PlayerActionsListener::Init keeps this action, so that a held direction can be polled
    // without waiting for a callback.
    InputAction& move = Route("Move", &IPlayerActions::OnMove);
    InputAction& pointer = Route("Pointer", &IPlayerActions::OnPointer);
    InputAction& sit = Route("Sit", &IPlayerActions::OnSit);
};

// Every callback is pure, so a class that handles this map must define all ten, if only with an
// empty body.
class IUIActions : public virtual Object {
public:
    virtual void OnNavigate(const InputContext& context) = 0;
    virtual void OnSubmit(const InputContext& context) = 0;
    virtual void OnCancel(const InputContext& context) = 0;
    virtual void OnPoint(const InputContext& context) = 0;
    virtual void OnClick(const InputContext& context) = 0;
    virtual void OnScrollWheel(const InputContext& context) = 0;
    virtual void OnMiddleClick(const InputContext& context) = 0;
    virtual void OnRightClick(const InputContext& context) = 0;
    virtual void OnTrackedDevicePosition(const InputContext& context) = 0;
    virtual void OnTrackedDeviceOrientation(const InputContext& context) = 0;
};

// The names are plain strings, which the compiler cannot check against the action table; the
// callbacks it does check.
struct UIActions : MapActions<IUIActions> {
    using MapActions::MapActions;
    InputAction& navigate = Route("Navigate", &IUIActions::OnNavigate);
    InputAction& submit = Route("Submit", &IUIActions::OnSubmit);
    InputAction& cancel = Route("Cancel", &IUIActions::OnCancel);
    InputAction& point = Route("Point", &IUIActions::OnPoint);
    InputAction& click = Route("Click", &IUIActions::OnClick);
    InputAction& scrollWheel = Route("ScrollWheel", &IUIActions::OnScrollWheel);
    InputAction& middleClick = Route("MiddleClick", &IUIActions::OnMiddleClick);
    InputAction& rightClick = Route("RightClick", &IUIActions::OnRightClick);
    InputAction& trackedDevicePosition = Route("TrackedDevicePosition", &IUIActions::OnTrackedDevicePosition);
    InputAction& trackedDeviceOrientation = Route("TrackedDeviceOrientation", &IUIActions::OnTrackedDeviceOrientation);
};

class IPlayerLookActions : public virtual Object {
public:
    virtual void OnLook(const InputContext& context) = 0;
    // Gives the first finger's position, from which LookActionsListener decides whether that
    // finger's delta or the second's turns the view.
    virtual void OnTouch0(const InputContext& context) = 0;
    virtual void OnTouch0Delta(const InputContext& context) = 0;
    virtual void OnTouch1Delta(const InputContext& context) = 0;
    // Shares its name with an action of the player map but serves another end: there the listener
    // stores a position, here whether the pointer is present.
    virtual void OnPointer(const InputContext& context) = 0;
};

struct PlayerLookActions : MapActions<IPlayerLookActions> {
    using MapActions::MapActions;
    InputAction& look = Route("Look", &IPlayerLookActions::OnLook);
    InputAction& touch0 = Route("Touch0", &IPlayerLookActions::OnTouch0);
    InputAction& touch0Delta = Route("Touch0Delta", &IPlayerLookActions::OnTouch0Delta);
    InputAction& touch1Delta = Route("Touch1Delta", &IPlayerLookActions::OnTouch1Delta);
    InputAction& pointer = Route("Pointer", &IPlayerLookActions::OnPointer);
};

class IPauseActions : public virtual Object {
public:
    virtual void OnEsc(const InputContext& context) = 0;
};

struct PauseActions : MapActions<IPauseActions> {
    using MapActions::MapActions;
    InputAction& esc = Route("Esc", &IPauseActions::OnEsc);
};

// Separate from IPauseActions because it belongs to another map. PauseActionsListener implements
// both, and acts on Esc alone.
class IPauseWebActions : public virtual Object {
public:
    virtual void OnPauseWeb(const InputContext& context) = 0;
};

struct PauseWebActions : MapActions<IPauseWebActions> {
    using MapActions::MapActions;
    InputAction& pauseWeb = Route("PauseWeb", &IPauseWebActions::OnPauseWeb);
};

class INumbersActions : public virtual Object {
public:
    // One callback serves ten actions, so the digit comes as an argument.
    virtual void OnNumber(int digit, const InputContext& context) = 0;
    virtual void OnNext(const InputContext& context) = 0;
};

struct NumbersActions : MapActions<INumbersActions> {
    // Written out because the digits are routed in a loop, which member initializers cannot do.
    // The returned actions are not kept.
    explicit NumbersActions(InputActionMap& map) : MapActions(map) {
        for (int digit = 0; digit <= 9; ++digit)
            Route(std::to_string(digit), [digit](INumbersActions& callbacks, const InputContext& context) {
                callbacks.OnNumber(digit, context);
            });
        Route("Next", &INumbersActions::OnNext);
    }
};

class IInventoryActions : public virtual Object {
public:
    virtual void OnInventory(const InputContext& context) = 0;
    virtual void OnThrow(const InputContext& context) = 0;
    virtual void OnUse(const InputContext& context) = 0;
    virtual void OnInventoryReward(const InputContext& context) = 0;
};

struct InventoryActions : MapActions<IInventoryActions> {
    using MapActions::MapActions;
    InputAction& inventory = Route("Inventory", &IInventoryActions::OnInventory);
    // Not named after its action, because throw is a C++ keyword.
    InputAction& throwItem = Route("Throw", &IInventoryActions::OnThrow);
    InputAction& use = Route("Use", &IInventoryActions::OnUse);
    InputAction& inventoryReward = Route("InventoryReward", &IInventoryActions::OnInventoryReward);
};

// Start and end are two actions, and InteractionActionsListener waits for each to be performed;
// the end is not the cancellation of the start.
class IInteractionActions : public virtual Object {
public:
    virtual void OnInteractStart(const InputContext& context) = 0;
    virtual void OnInteractEnd(const InputContext& context) = 0;
};

struct InteractionActions : MapActions<IInteractionActions> {
    using MapActions::MapActions;
    InputAction& interactStart = Route("InteractStart", &IInteractionActions::OnInteractStart);
    InputAction& interactEnd = Route("InteractEnd", &IInteractionActions::OnInteractEnd);
};

class IGameplayActions : public virtual Object {
public:
    virtual void OnRequestHint(const InputContext& context) = 0;
};

struct GameplayActions : MapActions<IGameplayActions> {
    using MapActions::MapActions;
    InputAction& requestHint = Route("RequestHint", &IGameplayActions::OnRequestHint);
};

class IPointerActions : public virtual Object {
public:
    virtual void OnPointerPos(const InputContext& context) = 0;
    // PointerListener takes any phase but cancellation as the pointer being down.
    virtual void OnHasPointer(const InputContext& context) = 0;
};

struct PointerActions : MapActions<IPointerActions> {
    using MapActions::MapActions;
    InputAction& pointerPos = Route("PointerPos", &IPointerActions::OnPointerPos);
    InputAction& hasPointer = Route("HasPointer", &IPointerActions::OnHasPointer);
};

} // namespace CodeBase::Input
