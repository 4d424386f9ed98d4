#pragma once

#include "Engine/Core/Runtime.h"
#include "Engine/Scene/SceneObject.h"

#include <optional>
#include <vector>

namespace Engine {

enum class NavMeshPathStatus { Complete, Partial, Invalid };

struct NavMeshPath {
    NavMeshPathStatus status = NavMeshPathStatus::Invalid;
    /// From the start to the end. A partial path ends as near to the target as can be walked.
    std::vector<Vec3> corners;

    bool IsComplete() const { return status == NavMeshPathStatus::Complete; }
    float Length() const;
};

/// Keeps the colliders at and below its object out of the navigation mesh. Doors carry one.
class NavMeshIgnore : public Component {};

/// Where a person can walk. The mesh is made, when first needed after a scene has come or gone, from the solid
/// colliders of all loaded scenes, except those under a `NavMeshIgnore`, a `Rigidbody`, a `CharacterController`
/// or a `NavMeshAgent`.
namespace NavMesh {

inline constexpr float AgentRadius = 0.3f;
inline constexpr float AgentHeight = 1.8f;
inline constexpr float AgentClimb = 0.3f;
inline constexpr float MaxSlope = 45;

/// The nearest point of the mesh within that distance.
std::optional<Vec3> SamplePosition(Vec3 position, float maxDistance);
/// Both ends are first put on the floor at or near them; the path is invalid if there is none.
NavMeshPath CalculatePath(Vec3 from, Vec3 to);
/// Has the mesh made anew, for when scenery has been moved, added or switched off.
void Invalidate();

} // namespace NavMesh

void RegisterNavigation(Runtime& runtime);

} // namespace Engine
