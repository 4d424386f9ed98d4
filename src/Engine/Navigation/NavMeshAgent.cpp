/*
 * Moves an agent along its path over the navigation mesh and lets its object follow. The agent has
 * a place of its own, which Place looks up again whenever the mesh has a new version.
 * SetDestination stores a path, and NavMeshWorld then calls Advance, which walks a step, derives
 * the velocity and updates the object. While walking, the first corner of the path is moved along
 * with the agent, so the path is always what is left to go.
 */
#include "Engine/Navigation/NavMeshAgent.h"

#include "Engine/Core/Time.h"
#include "Engine/Navigation/NavMeshWorld.h"

namespace Engine {

void NavMeshAgent::Describe(Type<NavMeshAgent>& type) {
    type.Base<Component>()
        .Field("speed", &NavMeshAgent::speed)
        .Field("acceleration", &NavMeshAgent::acceleration)
        .Field("angularSpeed", &NavMeshAgent::angularSpeed)
        .Field("radius", &NavMeshAgent::radius)
        .Field("stoppingDistance", &NavMeshAgent::stoppingDistance)
        .Field("updatePosition", &NavMeshAgent::updatePosition)
        .Field("updateRotation", &NavMeshAgent::updateRotation);
}

void NavMeshAgent::OnEnable() {
    Subsystem<NavMeshWorld>().agents.emplace_back(this);
}

void NavMeshAgent::OnDisable() {
    std::erase(Subsystem<NavMeshWorld>().agents, Ref(this));
    ResetPath();
    _place.reset();
    // No place and a version of -1 make the next Place call start from the object's position.
    _meshVersion = -1;
    _isStopped = false;
}

const std::optional<Vec3>& NavMeshAgent::Place() const {
    if (!IsActiveAndEnabled())
        return _place;
    auto& world = Subsystem<NavMeshWorld>();
    if (const int version = world.Version(); version != _meshVersion) {
        _meshVersion = version;
        // An agent that had a place is put back on the new mesh near it, not near its object,
        // which may be elsewhere when updatePosition is off.
        _place = world.Footing(_place.value_or(Owner().Position()));
    }
    return _place;
}

bool NavMeshAgent::IsOnNavMesh() const {
    return Place().has_value();
}

Vec3 NavMeshAgent::NextPosition() const {
    return Place().value_or(Owner().Position());
}

NavMeshPath NavMeshAgent::CalculatePath(Vec3 target) const {
    // The call to Place comes first because it may renew or empty _place, which is then read
    // directly.
    return Place() ? NavMesh::CalculatePath(*_place, target) : NavMeshPath();
}

bool NavMeshAgent::SetDestination(Vec3 target) {
    _path = CalculatePath(target);
    // Where the foot of a slope meets the floor, the mesh's point for the agent's place can lie a step behind it.
    // The new path starts where the agent stands instead, or one destination set each frame would pull it back
    // each frame, and it would never get up the slope.
    if (!_path.corners.empty()) {
        // A path with corners implies that CalculatePath found a place, so _place can be read
        // here.
        const Vec3 offset = _path.corners[0] - *_place;
        if (std::hypot(offset.x, offset.z) <= radius && std::abs(offset.y) <= NavMesh::AgentClimb)
            _path.corners[0] = *_place;
    }
    return _path.status != NavMeshPathStatus::Invalid;
}

void NavMeshAgent::ResetPath() {
    _path = {};
    _pace = 0;
    _velocity = {};
}

void NavMeshAgent::SetStopped(bool value) {
    _isStopped = value;
    if (value) {
        _pace = 0;
        _velocity = {};
    }
}

void NavMeshAgent::Warp(Vec3 position) {
    ResetPath();
    Owner().SetPosition(position);
    _place.reset();
    _meshVersion = -1;
}

void NavMeshAgent::Advance() {
    const float deltaTime = Time::Delta();
    if (!Place() || deltaTime <= 0)
        return;
    const Vec3 before = *_place;
    if (_isStopped || RemainingDistance() <= stoppingDistance)
        _pace = 0;
    else
        Walk(deltaTime);
    // Velocity comes from the distance really covered, so it includes height changes and is zero
    // for an agent that stood still.
    _velocity = (*_place - before) / deltaTime;

    if (updatePosition)
        Owner().SetPosition(*_place);
    // Only the level part of the movement turns the object, so slopes do not tilt it, and without
    // such movement it keeps its rotation.
    if (const Vec3 heading = Normalized(Vec3(_velocity.x, 0, _velocity.z)); updateRotation && heading != Vec3(0))
        Owner().SetRotation(RotateTowards(Owner().Rotation(), LookRotation(heading), angularSpeed * deltaTime));
}

void NavMeshAgent::Walk(float deltaTime) {
    // It ends just inside the stopping distance, so that rounding cannot leave it for ever about to arrive.
    const float wayLeft = RemainingDistance() - stoppingDistance + 0.001f;
    // This is the highest pace from which the agent can still brake in the way left. With an
    // acceleration of 8, 0.25 m left allows 2 m/s.
    const float brakingPace = std::sqrt(2 * acceleration * wayLeft);
    _pace = std::min(MoveTowards(_pace, speed, acceleration * deltaTime), brakingPace);

    std::vector<Vec3>& corners = _path.corners;
    float step = std::min(_pace * deltaTime, wayLeft);
    // Corners within reach are used up, and the rest of the step carries on along the next
    // stretch. A step of 0.5 m with a corner 0.2 m away drops the first corner and leaves 0.3 m.
    while (corners.size() > 1 && glm::distance(corners[0], corners[1]) <= step) {
        step -= glm::distance(corners[0], corners[1]);
        corners.erase(corners.begin());
    }
    if (corners.size() > 1)
        corners[0] = NavMeshWorld::OnFloor(MoveTowards(corners[0], corners[1], step));
    _place = corners[0];
}

} // namespace Engine
