#pragma once

#include "CodeBase/NoiseSystem/NoiseEmitter.h"
#include "Engine/Physics/Collider.h"

#include <algorithm>

namespace CodeBase::Interactive {

/// A door, a lid or a cupboard: closed at first, and no obstacle while it is open.
class DualStateInteractor : public Component {
public:
    static void Describe(Type<DualStateInteractor>& type);

    /// Both are raised before `IsOpened` changes.
    Event<DualStateInteractor&, bool> OnOpen;
    Event<DualStateInteractor&> OnClose;

    bool IsOpened() const { return _isOpened; }
    void SetOpened(bool opened) { _isOpened = opened; }

    /// `withTrigger` says that the player opened it, which an NPC may hear and notice.
    void Open(bool withTrigger);
    void Close();

    /// Whether the collider is one of those that turn into triggers while it is open: its leaf or its lid.
    bool Swings(const Collider& collider) const {
        return std::ranges::any_of(colliders, [&](const Ref<Collider>& own) { return own.Get() == &collider; });
    }

    /// For tools: takes every collider of the object and its children.
    void FillColliders() { colliders = Owner().GetComponentsInChildren<Collider>(); }

private:
    Task<> SolidifyWhenShut();
    void SetTriggers(bool isTrigger);

    RefList<Collider> colliders;
    Ref<NoiseSystem::NoiseEmitter> noiseEmitter;

    bool _isOpened = false;
    Task<> _solidifying;
};

/// A door that the NPC opens on its way and that swings shut behind it.
class DoorComponent : public DualStateInteractor {
public:
    static void Describe(Type<DoorComponent>& type);

    Bounds DoorBounds() const { return doorCollider->WorldBounds(); }
    Task<> CloseDelayed();

private:
    Ref<Collider> doorCollider;
};

} // namespace CodeBase::Interactive
