/*
 * Checks that the navigation mesh links the places where characters are sent in the shipped
 * levels. LevelModelTest loads a bare level model and drives a capsule along the computed paths,
 * which also shows that the collision shapes leave room. LevelTest boots the complete level and
 * only computes paths, all from the NPC's starting point. The last test compares his routes with
 * the bounds of one room.
 */
#include "CodeBase/Ai/Npc.h"
#include "CodeBase/Ai/Points/Anomaly.h"
#include "CodeBase/Ai/Points/HidingPlace.h"
#include "CodeBase/Ai/Points/NpcDecoy.h"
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
            // Height is left out, because the floor decides it: on stairs a corner counts as
            // reached once the walker stands above or below it.
            const auto wayLeft = [&] { return (corner - walker.Owner().Position()) * Vec3(1, 0, 1); };
            // The time allowed is what the way takes at 3.5 metres a second plus half a second to
            // slide around obstacles. A corner 7 metres off gets 7 / 3.5 + 0.5 = 2.5 seconds.
            for (float time = glm::length(wayLeft()) / 3.5f + 0.5f; glm::length(wayLeft()) > 0.15f; time -= Frame) {
                if (time < 0)
                    return false;
                // One step covers 3.5 / 30, about 0.12 metres, which is too short to jump across
                // the 0.15 metre circle around the corner. The downward part keeps the capsule on
                // the floor when the way descends.
                walker.Move((Normalized(wayLeft()) * 3.5f - Axis::Up * 9.8f) * Frame);
            }
        }
        // The full distance includes height, so ending on the wrong storey fails. It needs a path
        // with at least one corner.
        return glm::distance(walker.Owner().Position(), path.corners.back()) < 0.25f;
    }
};

TEST_P(LevelModelTest, EveryPlaceToStandCanBeWalkedTo) {
    // The doubled braces are how fmt writes literal ones; the single pair takes the level's name.
    LoadObjects(fmt::format(R"([{{"name": "Level", "template": "models/levels/{}.glb"}}])", GetParam()));
    LoadObjects(
        R"([{"name": "Walker", "components": {"CharacterController": {"radius": 0.3, "height": 1.8, "center": [0, 0.9, 0]}}}])");
    std::vector<const SceneObject*> places;
    for (const auto& place : Find("Level").Children())
        for (const char* kind : {"Entrance", "Patrol", "Work", "Decoy"})
            if (place->Name().starts_with(kind) && !place->Name().ends_with("Seat") && place->Name() != "Workbench")
                places.push_back(place.get());
    // Without this, a model whose places were renamed would pass with nothing checked.
    ASSERT_GT(places.size(), 4u);

    // The walker starts at the last place and then goes on from wherever the previous leg ended,
    // so the tour closes into a loop. That is why a failed leg ends the test: later ones would
    // start from the wrong spot.
    Find("Walker").SetPosition(places.back()->Position());
    for (const SceneObject* place : places) {
        const NavMeshPath path = NavMesh::CalculatePath(Find("Walker").Position(), place->Position());
        ASSERT_TRUE(path.IsComplete()) << place->Name();
        EXPECT_LT(glm::distance(path.corners.back(), place->Position()), 0.3f) << place->Name();
        ASSERT_TRUE(Follow(path)) << "stuck on the way to " << place->Name();
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, LevelModelTest, testing::Values("House", "Yard", "Basement"));

class LevelTest : public GameTest, public testing::WithParamInterface<const char*> {};

// With the doors, furniture and closets of the whole level in place, from where he starts.
TEST_P(LevelTest, VantorCanWalkToEveryPlaceThatHeIsSentTo) {
    Boot(GetParam());
    const Vec3 start = FindComponent<Ai::Npc>()->Owner().Position();
    std::vector<std::pair<std::string, const SceneObject*>> places;
    for (const auto& point : FindComponents<Ai::NpcPoint>()) {
        const Ai::NpcPoint& kind = *point;
        // typeid on a reference gives the type of the actual object, so a failure names the
        // special kind of point and not just NpcPoint.
        places.emplace_back(ShortNameOf(typeid(kind)) + " " + point->Owner().Name(), &point->InteractionPoint());
    }
    for (const auto& decoy : FindComponents<Ai::NpcDecoy>())
        places.emplace_back("decoy " + decoy->Owner().Name(), &decoy->InspectionTransform());
    for (const auto& closet : FindComponents<Ai::HidingPlace>())
        places.emplace_back("hiding place " + closet->Owner().Name(), &closet->OpenPosition());
    const auto& agent = FindComponent<Ai::Npc>()->GraphAgent();
    for (const auto& waypoint : agent.Value<RefList<SceneObject>>("PatrolWaypoints"))
        places.emplace_back("patrol " + waypoint->Name(), waypoint.Get());
    ASSERT_GT(places.size(), 6u);

    for (const auto& [name, place] : places) {
        const NavMeshPath path = NavMesh::CalculatePath(start, place->Position());
        EXPECT_TRUE(path.IsComplete()) << name;
        // An incomplete path may have no corner to compare. The distance is measured on the ground
        // plan only, so a target raised above the floor still passes.
        if (path.IsComplete())
            EXPECT_LT(glm::distance(path.corners.back() * Vec3(1, 0, 1), place->Position() * Vec3(1, 0, 1)), 0.5f)
                << name;
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, LevelTest, testing::Values("4.House", "Yard", "Basement"));

// The guest room, where the player is put back after a catch, lies on none of his ways between the places of his
// rounds.
TEST_F(GameTest, VantorsRoundsPassTheGuestRoomBy) {
    Boot("4.House");
    const auto inGuestRoom = [](Vec3 point) { return point.y > 2.5f && point.x < 6 && point.z < 6.5f; };
    std::vector<Vec3> places;
    for (const auto& waypoint : FindComponent<Ai::Npc>()->GraphAgent().Value<RefList<SceneObject>>("PatrolWaypoints"))
        places.push_back(waypoint->Position());
    // Points inside the guest room are left out, since a way to them has to enter it.
    for (const auto& point : FindComponents<Ai::NpcPoint>())
        if (!inGuestRoom(point->InteractionPoint().Position()))
            places.push_back(point->InteractionPoint().Position());
    // Both directions are tried for each pair, as the way back need not use the same corners.
    for (const Vec3& from : places)
        for (const Vec3& to : places) {
            const NavMeshPath path = NavMesh::CalculatePath(from, to);
            EXPECT_TRUE(std::ranges::none_of(path.corners, inGuestRoom))
                << from.x << " " << from.z << " to " << to.x << " " << to.z;
        }
}

} // namespace
} // namespace CodeBase::Testing
