/*
 * Lets the hook pick up an item and carry it: the detector remembers what was touched, and the
 * item hangs itself on the hook until released.
 */
#include "CodeBase/GameplayFeatures/Fishing/HookTargets.h"

namespace CodeBase::GameplayFeatures {

void HookTargetItem::Describe(Type<HookTargetItem>& type) {
    type.Base<Component>().Field("attachPoint", &HookTargetItem::attachPoint).Field("rb", &HookTargetItem::rb);
}

void HookTargetItem::OnHooked(SceneObject& hook) {
    // Kinematic, so that physics doesn't pull the item away while the hook carries it.
    if (rb) {
        rb->SetKinematic(true);
        rb->SetVelocity({});
    }
    (attachPoint ? *attachPoint : Owner()).SetParent(&hook);
}

void HookTargetItem::OnReleased() {
    Owner().SetParent(nullptr);
    if (rb)
        rb->SetKinematic(false);
    Owner().SetActive(false);
}

void HookDetector::Describe(Type<HookDetector>& type) {
    type.Base<Component>().Method("ResetTarget", &HookDetector::ResetTarget);
}

void HookDetector::OnTriggerEnter(Collider& other) {
    const Ref<IHookTarget> target = other.Owner().GetComponent<IHookTarget>();
    // Later contacts are ignored until ResetTarget.
    if (!_currentTarget && target && target->CanBeHooked())
        _currentTarget = target;
}

} // namespace CodeBase::GameplayFeatures
