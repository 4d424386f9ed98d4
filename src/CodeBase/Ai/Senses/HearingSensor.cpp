/*
 * Filters emitted noises by distance and by obstacles, then exposes the one that passes until the
 * next frame. A newer noise that reaches the sensor replaces the one on show and gets a full frame
 * of its own.
 */
#include "CodeBase/Ai/Senses/HearingSensor.h"

#include "CodeBase/Ai/Npc.h"
#include "Engine/Physics/Physics.h"

namespace CodeBase::Ai {

using namespace NoiseSystem;

void HearingSensor::Describe(Type<HearingSensor>& type) {
    type.Base<Component>().Field("npc", &HearingSensor::npc).Field("obstacleMask", &HearingSensor::obstacleMask);
}

void HearingSensor::Init(INoiseEventsSystem& noiseEvents, float hearingRadius) {
    _hearingRadius = hearingRadius;
    noiseEvents.OnNoiseEmitted.Subscribe(this, &HearingSensor::OnNoise);
}

void HearingSensor::ResetNoise() {
    _noisePosition = nullptr;
    _noiseType = NoiseType::Undefined;
}

void HearingSensor::OnNoise(const NoiseEvent& noise) {
    // A noise that is not heard leaves the one on show, and its timing, untouched.
    if (!IsActiveAndEnabled() || !Reaches(noise))
        return;
    _exposure.Cancel(); // Or the end of the last frame's noise would wipe this one before the graph has seen it.
    _exposure = Expose(noise);
}

bool HearingSensor::Reaches(const NoiseEvent& noise) const {
    const Vec3 ear = Owner().Position();
    const float distance = glm::distance(ear, noise.position);
    // Both radii must cover the straight distance: at 8 away, a noise of radius 10 is lost on an
    // ear with a hearing radius of 6.
    if (distance > noise.radius || distance > _hearingRadius)
        return false;
    // Behind an obstacle the walk decides, measured against the hearing radius alone. With a
    // radius of 6, a noise 4 away behind a wall is heard over a walk of 5.5 but not over one of 7.
    return !Physics::Raycast({ear, Normalized(noise.position - ear)}, distance, obstacleMask) ||
           WalkingDistance(noise.position) <= _hearingRadius;
}

float HearingSensor::WalkingDistance(Vec3 target) const {
    constexpr float SampleReach = 1;
    const Vec3 start = npc->Owner().Position();
    const auto from = NavMesh::SamplePosition(start, SampleReach);
    const auto to = NavMesh::SamplePosition(target, SampleReach);
    const NavMeshPath path = from && to ? NavMesh::CalculatePath(*from, *to) : NavMeshPath();
    // The step from the NPC to the mesh counts towards the length, the one from the mesh to the
    // noise does not. Without a complete path the result is `Unlimited` in place of a length.
    return path.IsComplete() ? glm::distance(start, *from) + path.Length() : Physics::Unlimited;
}

Task<> HearingSensor::Expose(NoiseEvent noise) {
    _noisePosition = noise.source;
    _noiseType = noise.type;
    co_await NextFrame();
    ResetNoise();
}

} // namespace CodeBase::Ai
