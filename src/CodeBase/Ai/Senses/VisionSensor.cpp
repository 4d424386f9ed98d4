/*
 * Scans a sphere round the eye at intervals and compares what it sees with the previous scan,
 * raising events for the differences. A collider must pass the distance, cone and ray tests in
 * that order, which leaves the raycasts for the few that remain. Objects are tracked by the
 * collider's owner, so one with several colliders is seen if any of them is, and is reported once.
 */
#include "CodeBase/Ai/Senses/VisionSensor.h"

#include "Engine/Physics/Physics.h"
#include <algorithm>
#include <ranges>

namespace CodeBase::Ai {

namespace {

bool Holds(const RefList<SceneObject>& list, const Ref<SceneObject>& object) {
    return std::ranges::find(list, object) != list.end();
}

} // namespace

void VisionSensor::Describe(Type<VisionSensor>& type) {
    type.Base<Component>()
        .Field("eyePoint", &VisionSensor::eyePoint)
        .Field("radius", &VisionSensor::radius)
        .Field("viewAngle", &VisionSensor::viewAngle)
        .Field("nearViewAngle", &VisionSensor::nearViewAngle)
        .Field("detectionMask", &VisionSensor::detectionMask)
        .Field("obstacleMask", &VisionSensor::obstacleMask)
        .Field("scanInterval", &VisionSensor::scanInterval)
        .Field("bufferSize", &VisionSensor::bufferSize);
}

void VisionSensor::SetDifficulty(const Settings::DifficultyConfig& difficulty) {
    // These replace the values set in the fields; `nearViewAngle` keeps its own.
    radius = difficulty.PlayerDetectionDistance();
    viewAngle = difficulty.FovAngle();
    nearSightDistance = difficulty.NearSightDistance();
}

void VisionSensor::OnUpdate() {
    if (Time::Now() < _nextScanTime)
        return;
    // Counted from now and not from the time that was due, so a long frame is followed by one
    // scan, not by several to catch up.
    _nextScanTime = Time::Now() + scanInterval;
    Scan();
}

void VisionSensor::Scan() {
    const Vec3 eye = EyePoint().Position();
    const RefList<Collider> colliders = Physics::OverlapSphere(eye, radius, detectionMask);
    _seenNow.clear();
    // `take` must not be given a negative count, hence the `max`. Colliders past the limit are
    // dropped in the order the query returned them.
    for (const auto& collider : colliders | std::views::take(std::max(bufferSize, 0))) {
        SceneObject& target = collider->Owner();
        // Raised on every scan, not just the first. The target is not entered in `_seenNow`, so
        // one that comes this close while in sight is also reported lost.
        if (glm::distance(eye, target.Position()) <= NearDistance) {
            OnTargetNearSpotted(target);
        } else if (!Holds(_seenNow, target) && IsInViewCone(target) && HasLineOfSight(*collider)) {
            _seenNow.emplace_back(target);
            if (!Holds(_currentTargets, target))
                OnTargetSpotted(target);
        }
    }
    // A target that no longer exists is dropped without an event.
    for (const auto& target : _currentTargets)
        if (target && !Holds(_seenNow, target))
            OnTargetLost(*target);
    // The old list is left in `_seenNow`, to be cleared by the next scan.
    _currentTargets.swap(_seenNow);
}

bool VisionSensor::IsInViewCone(const SceneObject& target) const {
    const SceneObject& eye = EyePoint();
    const Vec3 way = target.Position() - eye.Position();
    const float angle = glm::length(way) <= nearSightDistance ? std::max(viewAngle, nearViewAngle) : viewAngle;
    // Compares cosines of the half angle. For a cone of 120 the limit is cos 60 = 0.5: a target 50
    // degrees off gives 0.64 and is seen, one 70 degrees off gives 0.34 and is not. Within the
    // near distance a cone of 150 lowers the limit to 0.26 and takes in the second one too.
    return glm::dot(Normalized(way), eye.Forward()) >= std::cos(angle / 2 * DegToRad);
}

bool VisionSensor::HasLineOfSight(const Collider& collider) const {
    // The middle of the bounds and five of their corners.
    static constexpr Vec3 Probes[] = {{0, 0, 0}, {-1, -1, -1}, {1, 1, 1}, {-1, -1, 1}, {-1, 1, -1}, {1, -1, -1}};
    // A ray that ends on the very corner would hit or miss by rounding.
    constexpr float Inset = 0.99f;

    const Bounds bounds = collider.WorldBounds();
    const Vec3 eye = EyePoint().Position();
    return std::ranges::any_of(Probes, [&](Vec3 probe) {
        const Vec3 way = bounds.Center() + probe * bounds.Size() * (Inset / 2) - eye;
        // The mask includes the detection layers so that the ray can strike the target itself. The
        // first thing struck decides: an obstacle or another detectable object in front blocks
        // this probe, and so does striking nothing.
        const auto hit =
            Physics::Raycast({eye, Normalized(way)}, glm::length(way), {obstacleMask.bits | detectionMask.bits});
        return hit && hit->collider->Owner().IsWithin(collider.Owner());
    });
}

} // namespace CodeBase::Ai
