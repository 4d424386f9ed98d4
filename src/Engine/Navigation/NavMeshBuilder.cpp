/*
 * Builds a Detour navigation mesh from loose triangles by way of Recast. The triangles are drawn
 * into a grid of cells, from which come in turn the open space, regions, outlines, polygons and
 * finer heights. Each stage reads the result of the one before, so their order is fixed. A stage
 * that fails throws, while input without any walkable surface gives null.
 */
#include "Engine/Navigation/NavMeshBuilder.h"

#include "Engine/Navigation/NavMesh.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

namespace Engine {
namespace {

/// Fine enough to leave a way through a doorway of one metre.
constexpr float CellSize = 0.1f;
constexpr float CellHeight = 0.05f;
/// Smaller islands are table tops and the like, which would only catch points that belong on the floor.
constexpr float SmallestIsland = 2.5f;
// At cells of 0.1 m, this allows an area of 400 by 400 m.
constexpr float MaxCells = 16e6f;

// Each Recast object is paired with its own free function, so it is released even when a later
// stage throws.
template <class T>
using RecastPtr = std::unique_ptr<T, void (*)(T*)>;

void Require(bool succeeded, const char* step) {
    if (!succeeded)
        throw Error("The navigation mesh cannot be built: {} failed", step);
}

// Rounds to the nearest cell, because a quotient such as 0.3 / 0.05 may come out just below 6 in
// floating point and would be cut to 5.
int Cells(float length, float cell) {
    return static_cast<int>(std::lround(length / cell));
}

// Needs at least one triangle, as the bounds start from the first corner.
RecastPtr<rcCompactHeightfield> FindWalkableCells(rcContext& context, const std::vector<Vec3>& triangles) {
    Bounds bounds{triangles[0], triangles[0]};
    for (const Vec3& corner : triangles)
        bounds.Include(corner);
    // Off the round numbers that levels are built on, so that no wall lies exactly between two cells.
    bounds.min = glm::floor(bounds.min) - Vec3(0.004f, CellHeight - 0.004f, 0.004f);
    // Leaves room in the grid for an agent standing on the highest surface.
    bounds.max.y += NavMesh::AgentHeight;
    const Vec3 cells = glm::ceil(bounds.Size() / CellSize);
    if (cells.x * cells.z > MaxCells)
        throw Error("The scenery is too large for a navigation mesh: {} by {} m", bounds.Size().x, bounds.Size().z);

    const int height = Cells(NavMesh::AgentHeight, CellHeight);
    const int climb = Cells(NavMesh::AgentClimb, CellHeight);
    const RecastPtr<rcHeightfield> solid(rcAllocHeightfield(), rcFreeHeightField);
    Require(rcCreateHeightfield(&context, *solid, static_cast<int>(cells.x), static_cast<int>(cells.z), &bounds.min.x,
                                &bounds.max.x, CellSize, CellHeight),
            "making the grid");
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const Vec3 &a = triangles[i], &b = triangles[i + 1], &c = triangles[i + 2];
        // The sign of the normal is dropped, so the winding of a triangle does not matter. At 45
        // degrees the limit is about 0.707.
        const bool isLevel =
            std::abs(glm::normalize(glm::cross(b - a, c - a)).y) >= std::cos(NavMesh::MaxSlope * DegToRad);
        // Steep triangles are drawn too, as unwalkable, so that they still take up space and block
        // the way.
        Require(rcRasterizeTriangle(&context, &a.x, &b.x, &c.x, isLevel ? RC_WALKABLE_AREA : RC_NULL_AREA, *solid, 1),
                "filling the grid");
    }
    // Low obstacles become walkable first, up to a climb of 6 cells. The second filter then also
    // checks those for headroom of 36 cells.
    rcFilterLowHangingWalkableObstacles(&context, climb, *solid);
    rcFilterWalkableLowHeightSpans(&context, height, *solid);

    RecastPtr<rcCompactHeightfield> open(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    Require(rcBuildCompactHeightfield(&context, height, climb, *solid, *open), "finding open space");
    // The walkable area shrinks by 3 cells, the agent's radius, so a path can treat the agent as a
    // point.
    Require(rcErodeWalkableArea(&context, Cells(NavMesh::AgentRadius, CellSize), *open), "keeping off walls");
    return open;
}

std::shared_ptr<dtNavMesh> MakeSearchable(rcPolyMesh& polygons, const rcPolyMeshDetail& detail) {
    // Detour's query filter passes a polygon only if it shares a flag with the filter, so polygons
    // without flags would never be found.
    std::fill_n(polygons.flags, polygons.npolys, 1);
    dtNavMeshCreateParams params{};
    params.verts = polygons.verts;
    params.vertCount = polygons.nverts;
    params.polys = polygons.polys;
    params.polyAreas = polygons.areas;
    params.polyFlags = polygons.flags;
    params.polyCount = polygons.npolys;
    params.nvp = polygons.nvp;
    params.detailMeshes = detail.meshes;
    params.detailVerts = detail.verts;
    params.detailVertsCount = detail.nverts;
    params.detailTris = detail.tris;
    params.detailTriCount = detail.ntris;
    // Detour takes these sizes in world units, whereas the Recast stages above took them in cells.
    params.walkableHeight = NavMesh::AgentHeight;
    params.walkableRadius = NavMesh::AgentRadius;
    params.walkableClimb = NavMesh::AgentClimb;
    rcVcopy(params.bmin, polygons.bmin);
    rcVcopy(params.bmax, polygons.bmax);
    params.cs = CellSize;
    params.ch = CellHeight;
    params.buildBvTree = true;

    unsigned char* data = nullptr;
    int size = 0;
    Require(dtCreateNavMeshData(&params, &data, &size), "linking the polygons");
    std::shared_ptr<dtNavMesh> mesh(dtAllocNavMesh(), dtFreeNavMesh);
    // DT_TILE_FREE_DATA hands the data over to the mesh, which frees it together with itself.
    Require(dtStatusSucceed(mesh->init(data, size, DT_TILE_FREE_DATA)), "loading the polygons");
    return mesh;
}

} // namespace

std::shared_ptr<dtNavMesh> BuildNavMesh(const std::vector<Vec3>& triangles) {
    if (triangles.empty())
        return nullptr;
    rcContext context(false);
    const auto open = FindWalkableCells(context, triangles);
    Require(rcBuildDistanceField(&context, *open), "measuring open space");
    // Areas are counted in cells of 0.01 square metres: regions under 250 cells are dropped, and
    // those under 400, or 4 square metres, are merged into neighbours where possible.
    Require(rcBuildRegions(&context, *open, 0, Cells(SmallestIsland, CellSize * CellSize), 400), "dividing open space");

    const RecastPtr<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
    Require(rcBuildContours(&context, *open, 0.9f, Cells(4, CellSize), *contours), "tracing outlines");
    // Without outlines nothing is walkable, which is a valid result and not an error.
    if (contours->nconts == 0)
        return nullptr;
    const RecastPtr<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
    Require(rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, *polygons), "making polygons");
    const RecastPtr<rcPolyMeshDetail> detail(rcAllocPolyMeshDetail(), rcFreePolyMeshDetail);
    // Heights are sampled every 0.6 m, and the detail surface may stray 0.1 m from the grid's
    // heights.
    Require(rcBuildPolyMeshDetail(&context, *polygons, *open, 6 * CellSize, 2 * CellHeight, *detail), "adding heights");
    return MakeSearchable(*polygons, *detail);
}

} // namespace Engine
