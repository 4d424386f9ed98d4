/*
 * Makes suspension parts follow the moving wheels by changing only their own transforms, not the
 * physics. Both components record a rest pose at the beginning and, late in each frame, ease from
 * the current pose towards one worked out from that rest. The spring turns and stretches, while
 * the shock absorber only swings.
 */
#include "CodeBase/GameplayFeatures/CarControl/SuspensionVisuals.h"

namespace CodeBase::GameplayFeatures {
namespace {

constexpr float TooNear = 0.01f;

// The share of the gap to close in this frame: speed 10 over 0.02 s gives 0.2, and speed 0 jumps
// straight to the goal.
float Blend(float speed) {
    return speed > 0 ? Time::Delta() * speed : 1;
}

} // namespace

void SpringVisual::Describe(Type<SpringVisual>& type) {
    type.Base<Component>()
        .Field("target", &SpringVisual::target)
        .Field("scaleAxis", &SpringVisual::scaleAxis)
        .Field("minScaleMultiplier", &SpringVisual::minScaleMultiplier)
        .Field("maxScaleMultiplier", &SpringVisual::maxScaleMultiplier)
        .Field("rotationLerpSpeed", &SpringVisual::rotationLerpSpeed)
        .Field("scaleLerpSpeed", &SpringVisual::scaleLerpSpeed);
}

void SpringVisual::OnCreate() {
    if (!target)
        return;
    _baseRotation = Owner().LocalRotation();
    _baseScale = Owner().LocalScale();
    _baseDistance = glm::distance(Owner().Position(), target->Position());
}

void SpringVisual::OnLateUpdate() {
    // A target that began at the pivot leaves no rest length to divide by.
    if (!target || _baseDistance <= 0)
        return;
    SceneObject& spring = Owner();
    const Vec3 toTarget = target->Position() - spring.Position();
    if (glm::length(toTarget) < TooNear)
        return;

    const Vec3 up(Vec2(spring.Parent() ? -spring.Parent()->InverseTransformDirection(toTarget) : toTarget), 0);
    // Z has been dropped, so a target almost straight along it gives no usable angle and the
    // rotation stays.
    if (glm::length(up) >= TooNear) {
        const Quat turn = AngleAxis(SignedAngle(_baseRotation * Axis::Up, up, Axis::Forward), Axis::Forward);
        spring.SetLocalRotation(Slerp(spring.LocalRotation(), _baseRotation * turn, Blend(rotationLerpSpeed)));
    }
    // The change relative to rest: 1.2 times the rest distance gives 0.2, which makes the scale
    // along the axis 1.2 times its base.
    const float stretch = glm::clamp(glm::length(toTarget) / _baseDistance, minScaleMultiplier, maxScaleMultiplier) - 1;
    const Vec3 scale = _baseScale * (1.0f + Normalized(scaleAxis) * stretch);
    spring.SetLocalScale(Lerp(spring.LocalScale(), scale, Blend(scaleLerpSpeed)));
}

void SuspensionShockVisual::Describe(Type<SuspensionShockVisual>& type) {
    type.Base<Component>()
        .Field("wheel", &SuspensionShockVisual::wheel)
        .Field("angleLerpSpeed", &SuspensionShockVisual::angleLerpSpeed);
}

void SuspensionShockVisual::OnStart() {
    _baseLocalRotation = Owner().LocalRotation();
    _baseZ = AngleToWheel();
}

std::optional<float> SuspensionShockVisual::AngleToWheel() const {
    if (!wheel)
        return {};
    const Vec3 offset = Owner().InverseTransformDirection(wheel->WorldPose().position - Owner().Position());
    if (glm::length(offset) < TooNear)
        return {};
    // The offset is read in space that has already swung, so the swing is added back. A wheel at
    // -80 reads as -90 after a swing of 10, and the sum is -80 again; without this the swing would
    // feed on itself.
    return std::atan2(offset.y, offset.x) * RadToDeg + _swing;
}

void SuspensionShockVisual::OnLateUpdate() {
    const std::optional<float> angle = AngleToWheel();
    if (!angle || !_baseZ)
        return;
    // The difference may be a full turn out where atan2 wraps: from 175 to -175 it is -350, which
    // as an angle is 10.
    _swing = LerpAngle(_swing, *angle - *_baseZ, Time::Delta() * angleLerpSpeed);
    Owner().SetLocalRotation(_baseLocalRotation * AngleAxis(_swing, Axis::Forward));
}

} // namespace CodeBase::GameplayFeatures
