#include "Engine/Navigation/NavMesh.h"
#include "Engine/Physics/CharacterController.h"
#include "Support/GameTest.h"

namespace CodeBase::Testing {
namespace {

class LevelModelTest : public GameTest, public testing::WithParamInterface<const char*> {
protected:
    /// Steers a person-sized capsule from corner to corner; false if it gets stuck.
    static bool Follow(const NavMeshPath& path) {
        constexpr float Frame = 1.0f / 30;
        auto& walker = Find<CharacterController>("Walker");
        for (const Vec3& corner : path.corners) {
            const auto wayLeft = [&] { return (corner - walker.Owner().Position()) * Vec3(1, 0, 1); };
            for (float time = glm::length(wayLeft()) / 3.5f + 0.5f; glm::length(wayLeft()) > 0.15f; time -= Frame) {
                if (time < 0)
                    return false;
                walker.Move((Normalized(wayLeft()) * 3.5f - Axis::Up * 9.8f) * Frame);
            }
        }
        return glm::distance(walker.Owner().Position(), path.corners.back()) < 0.25f;
    }
};

TEST_P(LevelModelTest, EveryPlaceToStandCanBeWalkedTo) {
    LoadObjects(fmt::format(R"([{{"name": "Level", "template": "models/levels/{}.glb"}}])", GetParam()));
    LoadObjects(
        R"([{"name": "Walker", "components": {"CharacterController": {"radius": 0.3, "height": 1.8, "center": [0, 0.9, 0]}}}])");
    std::vector<const SceneObject*> places;
    for (const auto& place : Find("Level").Children())
        for (const char* kind : {"Entrance", "Patrol", "Work", "Decoy"})
            if (place->Name().starts_with(kind) && !place->Name().ends_with("Seat") && place->Name() != "Workbench")
                places.push_back(place.get());
    ASSERT_GT(places.size(), 4u);

    Find("Walker").SetPosition(places.back()->Position());
    for (const SceneObject* place : places) {
        const NavMeshPath path = NavMesh::CalculatePath(Find("Walker").Position(), place->Position());
        ASSERT_TRUE(path.IsComplete()) << place->Name();
        EXPECT_LT(glm::distance(path.corners.back(), place->Position()), 0.3f) << place->Name();
        ASSERT_TRUE(Follow(path)) << "stuck on the way to " << place->Name();
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, LevelModelTest, testing::Values("House", "Yard", "Basement"));

} // namespace
} // namespace CodeBase::Testing
