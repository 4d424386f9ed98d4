/*
 * Sends an agent through a small building and checks its path, its motion and where it comes to
 * rest. The fixture loads the agent first and the scenery after a frame, and keeps the scenery so
 * that a test can take it away again. The ground lies at height 0, the upper floor at 3 and the
 * roof at 6.1.
 */
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Physics/Physics.h"
#include "Support/EngineTest.h"

namespace Engine::Testing {
namespace {

/// A ground floor parted by a wall with a shut door in it, a ramp to an upper floor, and a roof out of reach.
class NavigationTest : public EngineTest {
protected:
    NavigationTest() {
        RegisterPhysics(GetRuntime());
        RegisterNavigation(GetRuntime());
        LoadObjects(
            R"([{"name": "Agent", "position": [-4, 0, -4], "components": {"NavMeshAgent": {}, "CapsuleCollider": {}}}])");
        Step(); // As in a level, the agent is there before its scenery.
        // The wall leaves a gap from z = 2 to 3, which the ignored door fills. The ramp is 5.83 m
        // long at 31 degrees, so it rises 3 m over 5 m and leads from the ground at z = 2 to the
        // upper floor at z = -3.
        scenery = LoadObjects(R"([
            {"position": [0, -0.1, 0], "components": {"BoxCollider": {"size": [12, 0.2, 12]}}},
            {"position": [0, 1.4, -2], "components": {"BoxCollider": {"size": [0.2, 2.8, 8]}}},
            {"position": [0, 1.4, 4.5], "components": {"BoxCollider": {"size": [0.2, 2.8, 3]}}},
            {"position": [0, 1, 2.5], "components": {"BoxCollider": {"size": [0.1, 2, 1]}, "NavMeshIgnore": {}}},
            {"position": [5, 1.45, -0.5], "rotation": [31, 0, 0], "components": {"BoxCollider": {"size": [1.4, 0.1, 5.83]}}},
            {"position": [0, 2.9, -4.5], "components": {"BoxCollider": {"size": [12, 0.2, 3]}}},
            {"position": [-4, 6, 4], "components": {"BoxCollider": {"size": [3, 0.2, 3]}}}])");
    }

    Ref<Scene> scenery;
};

TEST_F(NavigationTest, AnAgentGoesThroughTheDoorwayAndUpToTheFloorAboveIt) {
    auto& agent = Find<NavMeshAgent>("Agent");
    ASSERT_TRUE(agent.SetDestination({-4, 3, -4}));
    ASSERT_TRUE(agent.Path().IsComplete());
    // The goal is 3 m straight above, but by doorway and ramp the way is about 7.6 + 5 + 5.8 + 9
    // m, less the corners cut.
    EXPECT_GT(agent.RemainingDistance(), 24);

    Run(1);
    EXPECT_NEAR(glm::length(agent.Velocity()), agent.Speed(), 0.05f);
    agent.SetStopped(true);
    const Vec3 paused = Find("Agent").Position();
    Run(1);
    EXPECT_EQ(Find("Agent").Position(), paused);
    EXPECT_NEAR(paused.y, 0, 0.001f);

    agent.SetStopped(false);
    ASSERT_TRUE(RunUntil([&] { return agent.RemainingDistance() <= 0; }, 12));
    EXPECT_LT(glm::distance(Find("Agent").Position(), Vec3(-4, 3, -4)), 0.01f);
    EXPECT_LT(Find("Agent").Forward().x, -0.9f);
}

TEST_F(NavigationTest, AnAgentStopsShortLeadsItsObjectAndStartsAfreshWhenSwitchedOn) {
    auto& agent = Find<NavMeshAgent>("Agent");
    agent.SetUpdatePosition(false);
    agent.SetStoppingDistance(1);
    agent.SetDestination({-4, 0, 4});
    ASSERT_TRUE(RunUntil([&] { return agent.RemainingDistance() <= 1; }));
    Run(1);
    // The goal is at z = 4 and the stopping distance 1, so the agent rests at 3 while its object
    // stays put.
    EXPECT_NEAR(agent.NextPosition().z, 3, 0.01f);
    EXPECT_EQ(Find("Agent").Position().z, -4);

    agent.SetEnabled(false);
    Find("Agent").SetPosition({2, 0, 2});
    agent.SetEnabled(true);
    EXPECT_FALSE(agent.HasPath());
    EXPECT_LT(glm::distance(agent.NextPosition(), Vec3(2, 0, 2)), 0.01f);
}

TEST_F(NavigationTest, AnAgentSentOnAfreshEachFrameStillGetsUpTheRamp) {
    auto& agent = Find<NavMeshAgent>("Agent");
    agent.Warp({5, 0, 3.5f});
    const Vec3 top(5, 3, -4.5f);
    ASSERT_TRUE(RunUntil(
        [&] {
            // The way is some 8.8 m in 6 s: an agent that lost its pace at each new destination
            // would not make it.
            agent.SetDestination(top);
            return agent.RemainingDistance() <= 0.1f;
        },
        6));
}

TEST_F(NavigationTest, TellsUnreachableAndMissingPlacesApart) {
    EXPECT_EQ(NavMesh::CalculatePath({-4, 0, -4}, {-4, 6.1f, 4}).status, NavMeshPathStatus::Partial);
    EXPECT_EQ(NavMesh::CalculatePath({-4, 0, -4}, {30, 0, 0}).status, NavMeshPathStatus::Invalid);
    EXPECT_EQ(NavMesh::CalculatePath({-4, 0, -4}, {-4, 1, 4}).corners.size(), 2u);
    // The floor ends at x = 6 and the mesh about 0.3 m before that, so the nearest place is 1.8 m
    // away: beyond a reach of 1, within one of 2.
    EXPECT_FALSE(NavMesh::SamplePosition({7.5f, 0, 4}, 1));
    EXPECT_NEAR(NavMesh::SamplePosition({7.5f, 0, 4}, 2).value().x, 5.7f, 0.11f);

    Await(Subsystem<SceneManager>().UnloadAsync(scenery));
    EXPECT_FALSE(Find<NavMeshAgent>("Agent").IsOnNavMesh());
}

} // namespace
} // namespace Engine::Testing
