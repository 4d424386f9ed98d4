/*
 * Moves an animated character's feet onto the ground. While enabled, it answers the animator's IK
 * callback by casting a ray down at each foot and setting the foot's goal from what was hit.
 */
#include "CodeBase/IKToolkit/FootIK.h"

#include "Engine/Physics/Physics.h"

namespace CodeBase::IKToolkit {

void FootIK::Describe(Type<FootIK>& type) {
    type.Base<Component>()
        .Field("groundMask", &FootIK::groundMask)
        .Field("raycastDistance", &FootIK::raycastDistance)
        .Field("footOffset", &FootIK::footOffset)
        .Field("animator", &FootIK::animator);
}

void FootIK::OnEnable() {
    if (!animator)
        animator = Owner().GetComponent<Animator>();
    animator->OnAnimatorIK.Subscribe(this, [this] {
        Plant(animator->Goal(IKGoal::LeftFoot));
        Plant(animator->Goal(IKGoal::RightFoot));
    });
}

void FootIK::OnDisable() {
    if (animator)
        animator->OnAnimatorIK.Unsubscribe(this);
}

void FootIK::Plant(IKTarget& foot) const {
    // Starting above the foot also finds ground that the foot has sunk into. The extra height uses
    // up part of the distance: 1.5 reaches 0.5 below the foot.
    const auto hit = Physics::Raycast({foot.position + Axis::Up, -Axis::Up}, raycastDistance, groundMask);
    // With no ground in reach, zero weights leave the foot to the animation.
    foot.positionWeight = foot.rotationWeight = hit ? 1 : 0;
    if (!hit)
        return;
    foot.position = hit->point + Axis::Up * footOffset;
    // The slope's tilt is laid over the object's facing, so on flat ground the foot simply takes
    // the object's rotation.
    foot.rotation = FromToRotation(Axis::Up, hit->normal) * Owner().Rotation();
}

} // namespace CodeBase::IKToolkit
