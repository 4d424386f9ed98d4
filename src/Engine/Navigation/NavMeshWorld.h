#pragma once

#include "Engine/Navigation/NavMeshAgent.h"

#include <recastnavigation/DetourNavMeshQuery.h>

#include <memory>

namespace Engine {

/// Owns the navigation mesh, answers questions about it and advances the agents. For this module only.
class NavMeshWorld : public virtual Object {
public:
    NavMeshWorld();

    /// Builds the mesh if it is out of date, and tells one build from another.
    int Version();
    void Invalidate() { _sceneRevision = -1; }

    std::optional<Vec3> Nearest(Vec3 position, float maxDistance);
    /// The place on the mesh that somebody at this position stands on or beside.
    std::optional<Vec3> Footing(Vec3 position);
    NavMeshPath FindPath(Vec3 from, Vec3 to);
    /// The mesh only comes near the floor; this gives the floor's own height.
    static Vec3 OnFloor(Vec3 point);

    RefList<NavMeshAgent> agents;

private:
    struct Spot {
        dtPolyRef polygon;
        Vec3 point;
    };

    /// `downWeight` is what a metre downwards counts for, against one in any other direction.
    std::optional<Spot> Closest(Vec3 position, float reach, float downWeight);
    std::optional<Spot> FootingSpot(Vec3 position);
    void AdvanceAgents();

    std::shared_ptr<dtNavMesh> _mesh;
    dtNavMeshQuery _query;
    dtQueryFilter _filter;
    int _sceneRevision = -1;
    int _version = 0;
};

} // namespace Engine
