/*
 * Runs the hook game as a small state machine, advanced by Tick while a component is set. In Idle
 * the input steers the hook sideways; a drop lowers it until it touches a target or reaches the
 * bottom, and then it winds back to its starting height. A catch is settled only at the top, where
 * the target is struck off the component's list and the game completes once that list is empty.
 */
#include "CodeBase/GameplayFeatures/Fishing/FishingControlSystem.h"

#include "CodeBase/Utility/RuntimeConstants.h"
#include "Engine/Platform/Devices.h"

namespace CodeBase::GameplayFeatures {

void FishingView::Describe(Type<FishingView>& type) {
    type.Base<UiPanel>().Field("dropBtn", &FishingView::dropBtn);
}

FishingControlSystem::FishingControlSystem() : PanelOwner(Utility::RuntimeConstants::AssetKeys::UI::FishingView) {}

// The button belongs to the panel, so the panel has to be loaded before its click can be
// subscribed to.
Task<> FishingControlSystem::LoadAsync() {
    co_await PanelOwner::LoadAsync();
    View().OnDrop().Subscribe(this, &FishingControlSystem::DropClicked);
}

void FishingControlSystem::Start(FishingComponent& component) {
    _game = component;
    // This height is both the top of each return and the level that the depth is measured from.
    _startY = component.Hook().LocalPosition().y;
    _state = HookState::Idle;
    // The key that began the game may still be down in this frame.
    _keysTaken = false;
    View().Show();
    component.Hook().SetActive(true);
}

void FishingControlSystem::Stop() {
    View().Hide();
    if (!_game)
        return;
    // Otherwise the next game would begin, and measure its depth from, wherever this one was left.
    SetHeight(_startY);
    _game->Hook().SetActive(false);
    _game = nullptr;
}

// Button and keys both end here. Outside Idle a press is ignored, so a drop under way can't be
// restarted.
void FishingControlSystem::DropClicked() {
    if (!_game || _state != HookState::Idle)
        return;
    _state = HookState::Dropping;
    _game->dropEvent();
}

void FishingControlSystem::Tick(float deltaTime) {
    if (!_game)
        return;
    if (_state == HookState::Dropping) {
        Drop(_game->DropSpeed() * deltaTime);
    } else if (_state == HookState::Returning) {
        Return(_game->DropSpeed() * deltaTime);
    } else if (std::exchange(_keysTaken, true) && DropKeyPressed()) {
        // In the first idle tick the exchange yields false, so the keys aren't read and the hook
        // is steered instead.
        DropClicked();
    } else {
        const Vec2 move = MoveDirection() * _game->MoveSpeed() * deltaTime;
        // The input's second axis moves the hook along z; height is left to Drop and Return.
        _game->PlaceHook(_game->Hook().LocalPosition() + Vec3(move.x, 0, move.y));
    }
}

bool FishingControlSystem::DropKeyPressed() {
    const Devices& devices = Subsystem<Devices>();
    return devices.Get(Key::Space).pressed || devices.Get(Key::F).pressed;
}

void FishingControlSystem::SetHeight(float y) {
    const Vec3 position = _game->Hook().LocalPosition();
    _game->PlaceHook({position.x, y, position.z});
}

void FishingControlSystem::Drop(float distance) {
    // The target is looked for before moving, so the hook turns back from the height at which it
    // was touched.
    if (const Ref<IHookTarget> target = _game->Detector().CurrentTarget()) {
        target->OnHooked(_game->Hook());
        _state = HookState::Returning;
        _game->catchEvent();
        _game->reelEvent();
        return;
    }
    const float bottom = _startY - _game->MaxDepth();
    const float y = std::max(_game->Hook().LocalPosition().y - distance, bottom);
    SetHeight(y);
    // The comparison is exact because std::max hands back bottom itself. From a start of 0.5 with
    // a depth of 2, the hook turns at -1.5.
    if (y == bottom) {
        _state = HookState::Returning;
        _game->reelEvent();
    }
}

void FishingControlSystem::Return(float distance) {
    const float y = std::min(_game->Hook().LocalPosition().y + distance, _startY);
    SetHeight(y);
    if (y < _startY)
        return;
    _state = HookState::Idle;
    const Ref<IHookTarget> target = _game->Detector().CurrentTarget();
    if (!target)
        return;
    // The target is struck off before the list is tested, and the detector is cleared so that the
    // next drop doesn't catch the same target at once. Completed comes last, as its handlers may
    // call Stop, which clears _game.
    _game->RemoveRequiredTarget(target.As<HookTargetItem>());
    target->OnReleased();
    _game->Detector().ResetTarget();
    if (_game->AllTargetsCollected())
        _game->Completed();
}

} // namespace CodeBase::GameplayFeatures
