#pragma once

#include "CodeBase/Input/ActionMaps.h"
#include "CodeBase/Input/MobileInputProxy.h"
#include "CodeBase/Utility/PlatformDetector.h"

// A system receives input by deriving from the listener of a map and being registered under it:
// `.As<Input::PauseActionsListener>()`. No map is ever switched off, so a hook checks for itself whether it may act.

namespace CodeBase::Input {

class PlayerActionsListener : public IPlayerActions {
public:
    void Init(PlayerActions& actions) { _move = actions.move; }

    void OnMove(const InputContext&) final {}
    void OnPointer(const InputContext& context) final;
    void OnSit(const InputContext& context) final;

protected:
    /// Zero between two levels.
    Vec2 MoveDirection() const { return _move ? _move->ReadValue() : Vec2(0); }
    Vec2 PointerPosition() const { return _pointerPosition; }
    virtual void Sit() {}

private:
    Ref<InputAction> _move;
    Vec2 _pointerPosition{0};
};

/// On a phone the first finger looks around, unless it lands on the on-screen controls: then the second does.
class LookActionsListener : public IPlayerLookActions {
public:
    LookActionsListener(Utility::IPlatformDetector& platform, IMobileDeadZone& deadZone)
        : _platform(platform), _deadZone(deadZone) {}

    void OnLook(const InputContext& context) final;
    void OnTouch0(const InputContext& context) final;
    void OnTouch0Delta(const InputContext& context) final;
    void OnTouch1Delta(const InputContext& context) final;
    void OnPointer(const InputContext& context) final;

protected:
    bool HasPointer() const { return _hasPointer; }
    /// In pixels for each sixtieth of a second: multiply it by the time of the last tick.
    virtual void OnLook(Vec2 delta) = 0;

private:
    Utility::IPlatformDetector& _platform;
    IMobileDeadZone& _deadZone;
    bool _touch0IsLook = true;
    bool _hasPointer = true;
};

class PointerListener : public IPointerActions {
public:
    void OnPointerPos(const InputContext& context) final;
    void OnHasPointer(const InputContext& context) final { _hasPointer = !context.IsCancelled(); }

protected:
    /// Whether the button or the finger is down; also true until the first release.
    bool HasPointer() const { return _hasPointer; }
    Vec2 PointerPosition() const { return _pointerPosition; }
    /// Whether a panel, or anything else on the layer "UI", lies under the pointer.
    bool IsPointerOverUIObject() const;

private:
    bool _hasPointer = true;
    Vec2 _pointerPosition{0};
};

class NumberActionsListener : public INumbersActions {
public:
    void OnNumber(int digit, const InputContext& context) final;
    void OnNext(const InputContext& context) final;

protected:
    virtual void OnNumberButtonPerformed(int number) = 0;
    /// A gamepad has only the 7, on its north button, so it steps through what the other digits choose.
    virtual void OnNextButtonPerformed() {}
};

class PauseActionsListener : public IPauseActions, public IPauseWebActions {
public:
    void OnEsc(const InputContext& context) final;
    void OnPauseWeb(const InputContext&) final {}

protected:
    virtual void OnPause() = 0;
};

class InventoryActionsListener : public IInventoryActions {
public:
    void OnInventory(const InputContext& context) final;
    void OnThrow(const InputContext& context) final;
    void OnUse(const InputContext& context) final;
    void OnInventoryReward(const InputContext& context) final;

protected:
    virtual void OnInventoryButtonPerformed() {}
    virtual void OnThrowButtonPerformed() {}
    virtual void UseSelectableItem() {}
    virtual void OnInventoryRewarded() {}
};

class GameplayActionsListener : public IGameplayActions {
public:
    void OnRequestHint(const InputContext& context) final;

protected:
    virtual void ShowHint() = 0;
};

class InteractionActionsListener : public IInteractionActions {
public:
    explicit InteractionActionsListener(Utility::IPlatformDetector& platform) : _platform(platform) {}

    void OnInteractStart(const InputContext& context) final;
    void OnInteractEnd(const InputContext& context) final;

protected:
    /// The point is the finger's on a phone, and the crosshair elsewhere.
    virtual void OnStart(Vec2 screenPoint) = 0;
    virtual void OnEnd(Vec2 screenPoint) = 0;

private:
    Vec2 ScreenPoint() const;

    Utility::IPlatformDetector& _platform;
};

} // namespace CodeBase::Input
