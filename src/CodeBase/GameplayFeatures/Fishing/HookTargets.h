#pragma once

#include "CodeBase/Utility/Common.h"
#include "Engine/Physics/Contacts.h"
#include "Engine/Physics/Rigidbody.h"

namespace CodeBase::GameplayFeatures {

class IHookTarget : public virtual Interface {
public:
    virtual bool CanBeHooked() const = 0;
    virtual void OnHooked(SceneObject& hook) = 0;
    virtual void OnReleased() = 0;
};

/// A thing that rides up on the hook and is collected at the top.
class HookTargetItem : public Component, public virtual IHookTarget {
public:
    static void Describe(Type<HookTargetItem>& type);

    bool CanBeHooked() const override { return true; }
    void OnHooked(SceneObject& hook) override;
    void OnReleased() override;

private:
    Ref<SceneObject> attachPoint; ///< What is hung on the hook, if not the item's own object.
    Ref<Rigidbody> rb;
};

/// The hook's trigger. It keeps the first target that it touches.
class HookDetector : public Component, public virtual ITriggerListener {
public:
    static void Describe(Type<HookDetector>& type);

    Ref<IHookTarget> CurrentTarget() const { return _currentTarget; }
    void ResetTarget() { _currentTarget = nullptr; }

private:
    void OnTriggerEnter(Collider& other) override;

    Ref<IHookTarget> _currentTarget;
};

} // namespace CodeBase::GameplayFeatures
