#pragma once

#include "Engine/Navigation/NavMesh.h"

namespace Engine {

/// Walks its object over the navigation mesh, after the per-frame callbacks. Switching it off drops its path;
/// switching it on puts it on the mesh where the object then is.
class NavMeshAgent : public Component {
public:
    static void Describe(Type<NavMeshAgent>& type);

    float Speed() const { return speed; }
    void SetSpeed(float value) { speed = value; }
    float Radius() const { return radius; }
    float StoppingDistance() const { return stoppingDistance; }
    void SetStoppingDistance(float value) { stoppingDistance = value; }
    /// When off, the agent walks on by itself and the object is left to follow `NextPosition`.
    void SetUpdatePosition(bool value) { updatePosition = value; }

    bool IsOnNavMesh() const;
    /// The path is found at once. False, and no path, when the agent or the target is far from the mesh.
    bool SetDestination(Vec3 target);
    void ResetPath();
    bool HasPath() const { return _path.corners.size() > 1; }
    /// What is left of the path; its first corner is the agent's place.
    const NavMeshPath& Path() const { return _path; }
    float RemainingDistance() const { return _path.Length(); }
    /// A path from the agent, which does not follow it.
    NavMeshPath CalculatePath(Vec3 target) const;

    /// A stopped agent keeps its path.
    void SetStopped(bool value);
    Vec3 Velocity() const { return _velocity; }
    /// The agent's own place on the mesh.
    Vec3 NextPosition() const;
    /// Puts the agent and its object there, and drops the path.
    void Warp(Vec3 position);

private:
    friend class NavMeshWorld;

    void OnEnable() override;
    void OnDisable() override;

    /// The agent's place, looked for anew after it was switched on or the mesh has changed.
    const std::optional<Vec3>& Place() const;
    void Advance();
    void Walk(float deltaTime);

    float speed = 3.5f;
    float acceleration = 8;
    float angularSpeed = 360;
    float radius = NavMesh::AgentRadius;
    float stoppingDistance = 0;
    bool updatePosition = true;
    bool updateRotation = true;

    mutable std::optional<Vec3> _place;
    mutable int _meshVersion = -1;
    NavMeshPath _path;
    Vec3 _velocity;
    float _pace = 0;
    bool _isStopped = false;
};

} // namespace Engine
