/*
 * Computes the ways between Vantor's stops in three levels and measures how near they pass to item
 * spots and chore starts. The test gathers stops and things from the booted level, then takes a
 * nav mesh path for each ordered pair of stops and checks it segment by segment. The check is made
 * in plan: Flat drops the height and DistanceToSegment measures what is left.
 */
#include "CodeBase/Ai/Points/NpcPoint.h"
#include "CodeBase/Inventory/Spawn/SpawnPoint.h"
#include "Engine/Navigation/NavMesh.h"
#include "Support/GameTest.h"

namespace CodeBase::Testing {
namespace {

float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    // Clamping keeps the nearest point on the segment: from (0, 0) to (4, 0), the point (5, 1)
    // gives 20 / 16 = 1.25, cut to 1, so it is measured to the end, about 1.41 away. Equal corners
    // give 0 instead of a division by zero.
    const float share =
        glm::dot(along, along) > 0 ? Clamp01(glm::dot(point - from, along) / glm::dot(along, along)) : 0;
    return glm::distance(point, from + along * share);
}

Vec2 Flat(Vec3 point) {
    return {point.x, point.z};
}

class VantorsWays : public GameTest, public ::testing::WithParamInterface<const char*> {};

// GoogleTest allows no dot in a test's name, so "4.House" needs another one.
INSTANTIATE_TEST_SUITE_P(Levels, VantorsWays, ::testing::Values("4.House", "Yard", "Basement"),
                         [](const auto& info) { return std::string(info.param) == "4.House" ? "House" : info.param; });

// Whatever the player must stop at, to take it or to work at it, lies clear of the ways that he walks every few
// minutes between his work and his rounds.
TEST_P(VantorsWays, KeepClearOfItemsAndChores) {
    constexpr float Clearance = 0.75f;
    Boot(GetParam());
    std::vector<Ref<SceneObject>> stops;
    for (const Ref<Ai::NpcPoint>& point : FindComponents<Ai::NpcPoint>())
        if (!point->Owner().Name().starts_with("DoorAnomaly"))
            stops.push_back(point->Owner());
    const std::function<void(SceneObject&)> visit = [&](SceneObject& object) {
        if (object.Name().starts_with("Patrol"))
            stops.push_back(object);
        for (const auto& child : object.Children())
            visit(*child);
    };
    for (SceneObject* root : Subsystem<SceneManager>().Roots())
        visit(*root);
    std::vector<std::pair<std::string, Vec3>> things;
    for (const Ref<Inventory::SpawnPoint>& spot : FindComponents<Inventory::SpawnPoint>())
        things.emplace_back(spot->Owner().Path(), spot->Owner().Position());
    for (const char* chore : {"PaintingChore/Start", "PullUpChore/Start", "CleaningChore/Start"})
        if (const Ref<SceneObject> start = FindObject(chore))
            things.emplace_back(chore, start->Position());
    // Without things the loops below would check nothing and pass.
    ASSERT_FALSE(things.empty());

    for (const auto& from : stops)
        for (const auto& to : stops) {
            const NavMeshPath path = NavMesh::CalculatePath(from->Position(), to->Position());
            for (std::size_t i = 1; i < path.corners.size(); ++i)
                for (const auto& [name, place] : things) {
                    // Flat loses the height, so a thing more than 1.5 above or below the segment's
                    // end, as on another floor, is left out here.
                    if (std::abs(place.y - path.corners[i].y) > 1.5f)
                        continue;
                    EXPECT_GT(DistanceToSegment(Flat(place), Flat(path.corners[i - 1]), Flat(path.corners[i])),
                              Clearance)
                        << name << " lies on his way from " << from->Name() << " to " << to->Name();
                }
        }
}

} // namespace
} // namespace CodeBase::Testing
