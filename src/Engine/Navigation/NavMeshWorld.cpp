/*
 * Owns the navigation mesh for the loaded scenes and answers the searches on it. Searches start in
 * Closest, which has Version rebuild the mesh if the scenery has changed and then picks a polygon
 * near a point. The points found are moved onto the real colliders by OnFloor, since the mesh only
 * approximates their height. Agents add themselves to a shared list and are advanced in the
 * navigation phase.
 */
#include "Engine/Navigation/NavMeshWorld.h"

#include "Engine/Navigation/NavMeshBuilder.h"
#include "Engine/Physics/CharacterController.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Scene/SceneManager.h"

#include <array>

namespace Engine {
namespace {

constexpr int MaxPolygons = 512;
constexpr int MaxSearchNodes = 4096;
constexpr float FootingReach = 2;

// OnFloor uses this test as well as the mesh builder, so points are set down only on colliders
// that may shape the mesh.
bool IsScenery(const Collider& collider) {
    const SceneObject& object = collider.Owner();
    return collider.IsActiveAndEnabled() && !collider.IsTrigger() && !collider.AttachedRigidbody() &&
           !object.GetComponentInParent<NavMeshIgnore>() && !object.GetComponentInParent<CharacterController>() &&
           !object.GetComponentInParent<NavMeshAgent>();
}

std::vector<Vec3> SceneryTriangles() {
    std::vector<Vec3> triangles;
    for (const Ref<Collider>& collider : FindComponents<Collider>())
        if (IsScenery(*collider))
            std::ranges::copy(collider->Triangles(), std::back_inserter(triangles));
    return triangles;
}

} // namespace

NavMeshWorld::NavMeshWorld() {
    Runtime::Current().On(Phase::Navigation).Subscribe(this, &NavMeshWorld::AdvanceAgents);
}

int NavMeshWorld::Version() {
    if (const int revision = Physics::SceneRevision(); revision != _sceneRevision) {
        // Revision and version are updated before the build, so a build that throws leaves no mesh
        // and is not tried again on each call.
        _sceneRevision = revision;
        ++_version;
        _mesh = nullptr;
        _mesh = BuildNavMesh(SceneryTriangles());
        // The query keeps a plain pointer to the mesh, so it must be set up again for each new one
        // and not be used while _mesh is null.
        if (_mesh)
            _query.init(_mesh.get(), MaxSearchNodes);
    }
    return _version;
}

Vec3 NavMeshWorld::OnFloor(Vec3 point) {
    // The ray starts 0.4 m above the point and ends 0.4 m below it. If it meets no scenery, the
    // point is kept as it is.
    constexpr float Reach = NavMesh::AgentClimb + 0.1f;
    const Ray down{point + Axis::Up * Reach, -Axis::Up};
    for (const RaycastHit& hit : Physics::RaycastAll(down, 2 * Reach, LayerMask::All(), Triggers::Ignore))
        if (IsScenery(*hit.collider))
            return hit.point;
    return point;
}

// The weight scales the part of a distance that leads down. At 0.25, a floor 1.2 m below counts as
// 0.3 m and wins over a bed 0.5 m to the side.
std::optional<NavMeshWorld::Spot> NavMeshWorld::Closest(Vec3 position, float reach, float downWeight) {
    // Called for its effect: it brings the mesh up to date before the checks and the query.
    Version();
    if (!_mesh || !IsFinite(position))
        return {};
    std::array<dtPolyRef, MaxPolygons> polygons{};
    int count = 0;
    const Vec3 extents(reach);
    _query.queryPolygons(&position.x, &extents.x, &_filter, polygons.data(), &count, MaxPolygons);

    std::optional<Spot> closest;
    for (int i = 0; i < count; ++i) {
        Vec3 point;
        _query.closestPointOnPoly(polygons[i], &position.x, &point.x, nullptr);
        const Vec3 offset = point - position;
        if (const float distance = glm::length(offset * Vec3(1, offset.y < 0 ? downWeight : 1, 1)); distance <= reach) {
            // The reach shrinks to the best distance so far, so a later polygon has to be at least
            // as near to replace it.
            reach = distance;
            closest = {polygons[i], point};
        }
    }
    return closest;
}

std::optional<NavMeshWorld::Spot> NavMeshWorld::FootingSpot(Vec3 position) {
    // A point at chest height belongs to the floor under it, not to the stairs or the bed beside it.
    return Closest(position, FootingReach, 0.25f);
}

std::optional<Vec3> NavMeshWorld::Nearest(Vec3 position, float maxDistance) {
    const auto spot = Closest(position, maxDistance, 1);
    return spot ? std::optional(OnFloor(spot->point)) : std::nullopt;
}

std::optional<Vec3> NavMeshWorld::Footing(Vec3 position) {
    const auto spot = FootingSpot(position);
    return spot ? std::optional(OnFloor(spot->point)) : std::nullopt;
}

NavMeshPath NavMeshWorld::FindPath(Vec3 from, Vec3 to) {
    const auto start = FootingSpot(from);
    auto end = FootingSpot(to);
    if (!start || !end)
        return {};
    std::array<dtPolyRef, MaxPolygons> polygons{};
    int count = 0;
    _query.findPath(start->polygon, end->polygon, &start->point.x, &end->point.x, &_filter, polygons.data(), &count,
                    MaxPolygons);
    if (count == 0)
        return {};

    NavMeshPath path{NavMeshPathStatus::Complete};
    // When the target cannot be reached, Detour returns the way to the polygon nearest to it. The
    // path then ends at that polygon's point closest to the target.
    if (polygons[count - 1] != end->polygon) {
        path.status = NavMeshPathStatus::Partial;
        _query.closestPointOnPoly(polygons[count - 1], &to.x, &end->point.x, nullptr);
    }
    // Detour writes three floats for each point straight into this array, which relies on Vec3
    // being three packed floats.
    std::array<Vec3, MaxPolygons> points;
    int pointCount = 0;
    // Asking for all crossings yields a point at each polygon border. Without them, a straight way
    // over a ramp would have no points where its height changes.
    _query.findStraightPath(&start->point.x, &end->point.x, polygons.data(), count, &points[0].x, nullptr, nullptr,
                            &pointCount, MaxPolygons, DT_STRAIGHTPATH_ALL_CROSSINGS);

    // Of the crossings between polygons, those where the way turns, rises or levels out are corners.
    for (int i = 0; i < pointCount; ++i) {
        // The first and last points are always kept. One between them is dropped if it lies within
        // 5 mm sideways and 0.1 m in height of the line from the last kept corner to the next
        // point, so a bump of 0.03 m goes and a step of 0.15 m stays.
        if (i > 0 && i + 1 < pointCount) {
            const Vec3 onward = Normalized(points[i + 1] - path.corners.back());
            const Vec3 aside = ProjectOnPlane(points[i] - path.corners.back(), onward);
            if (std::hypot(aside.x, aside.z) < 0.005f && std::abs(aside.y) < 0.1f)
                continue;
        }
        path.corners.push_back(OnFloor(points[i]));
    }
    return path;
}

void NavMeshWorld::AdvanceAgents() {
    for (const Ref<NavMeshAgent>& agent : agents)
        agent->Advance();
}

// A path with no corners or just one has length zero, which an agent's Advance takes as having
// arrived.
float NavMeshPath::Length() const {
    float length = 0;
    for (std::size_t i = 1; i < corners.size(); ++i)
        length += glm::distance(corners[i - 1], corners[i]);
    return length;
}

std::optional<Vec3> NavMesh::SamplePosition(Vec3 position, float maxDistance) {
    return Subsystem<NavMeshWorld>().Nearest(position, maxDistance);
}

NavMeshPath NavMesh::CalculatePath(Vec3 from, Vec3 to) {
    return Subsystem<NavMeshWorld>().FindPath(from, to);
}

void NavMesh::Invalidate() {
    Subsystem<NavMeshWorld>().Invalidate();
}

void RegisterNavigation(Runtime& runtime) {
    runtime.Types().Add<NavMeshAgent, NavMeshIgnore>();
}

} // namespace Engine
