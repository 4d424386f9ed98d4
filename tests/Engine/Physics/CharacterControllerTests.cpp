/*
 * Moves a capsule among boxes and checks where it ends, often at several frame rates, since the
 * result must hardly depend on them. The walker's position is its foot, and it rests 0.02 m clear
 * of what it touches, which is why 0.02 recurs in the expected numbers. Moves take effect at once,
 * so the tests run no engine frames. A walk starts from a given place or from where the last one
 * ended.
 */
#include "Engine/Physics/CharacterController.h"
#include "Engine/Physics/Physics.h"
#include "Support/EngineTest.h"

namespace Engine::Testing {
namespace {

class CharacterControllerTest : public EngineTest {
protected:
    CharacterControllerTest() {
        RegisterPhysics(GetRuntime());
        LoadObjects(
            R"([{"name": "Walker", "components": {"CharacterController": {"radius": 0.3, "height": 1.8, "center": [0, 0.9, 0]}}}])");
        Box({0, -0.1f, 0}, {40, 0.2f, 40});
    }

    static SceneObject& Box(Vec3 center, Vec3 size, Vec3 angles = {}) {
        SceneObject& box = CreateSceneObject("Box");
        box.SetPositionAndRotation(center, FromEuler(angles));
        box.AddComponent<BoxCollider>().SetBox({}, size);
        return box;
    }

    static Vec3 Walk(Vec3 velocity, float seconds, float rate = 60) {
        // Falling is a steady 9.8 m/s that does not build up. Two seconds at a rate of 60 make 120
        // moves of 1/60 s each.
        for (long frame = 0; frame < std::lround(seconds * rate); ++frame)
            Find<CharacterController>("Walker").Move((velocity - Axis::Up * 9.8f) / rate);
        return Find("Walker").Position();
    }

    static Vec3 WalkFrom(Vec3 start, Vec3 velocity, float seconds, float rate = 60) {
        Find("Walker").SetPosition(start);
        return Walk(velocity, seconds, rate);
    }
};

TEST_F(CharacterControllerTest, ClimbsStairsAlongAWallToTheSamePlaceAtAnyFrameRate) {
    // Treads rise by 0.18 m and begin 0.28 m apart from z = 1 on, so the top is at 1.8 m and the
    // walker ends at 1.82. The wall's face at x = 1, less the radius of 0.3 and the gap of 0.02,
    // gives 0.68.
    for (int step = 0; step < 10; ++step)
        Box({0, 0.09f + 0.18f * step, 6 + 0.28f * step}, {4, 0.18f, 10});
    Box({1.1f, 3, 5}, {0.2f, 6, 20});

    // Each step carries the foot on over its edge until the tread holds it up, some 0.1 m further than on the flat.
    const Vec3 steady = WalkFrom({}, {1, 0, 3}, 2, 60);
    EXPECT_NEAR(steady.x, 0.68f, 0.01f);
    EXPECT_NEAR(steady.y, 1.82f, 0.01f);
    EXPECT_GT(steady.z, 6.8f);
    EXPECT_LT(steady.z, 7.2f);
    for (const float rate : {30.0f, 240.0f}) {
        const Vec3 end = WalkFrom({}, {1, 0, 3}, 2, rate);
        EXPECT_LT(glm::distance(end, steady), 0.06f) << rate << ": " << end.x << ' ' << end.y << ' ' << end.z;
    }
}

TEST_F(CharacterControllerTest, StandsOnGentleSlopesAndIsStoppedBySteepOnesAndHighSteps) {
    // Three lanes at x = 0, 5 and 10: a slope of 32 degrees to climb and rest on, one of 60 that
    // is too steep, and a step of 0.4 m that is too high.
    Box({0, 0, 2}, {2, 0.1f, 8}, {-32, 0, 0});
    Box({5, 0, 2}, {2, 0.1f, 8}, {-60, 0, 0});
    Box({10, 0.2f, 3}, {2, 0.4f, 2});
    for (const float rate : {30.0f, 240.0f}) {
        const Vec3 onSlope = WalkFrom({}, {0, 0, 2}, 2, rate);
        EXPECT_NEAR(onSlope.z, 4, 0.03f);
        EXPECT_GT(onSlope.y, 1.2f);
        EXPECT_LT(glm::distance(Walk({}, 1, rate), onSlope), 0.002f);
        EXPECT_TRUE(Find<CharacterController>("Walker").IsGrounded());
        EXPECT_LT(WalkFrom({5, 0, 0}, {0, 0, 2}, 2, rate).y, 0.1f);
        EXPECT_LT(WalkFrom({10, 0, 0}, {0, 0, 2}, 2, rate).z, 1.75f);
    }
}

TEST_F(CharacterControllerTest, StepsUpOntoATreadAndDownAgainAtAnyPace) {
    Box({0, 0.125f, 3}, {4, 0.25f, 2});
    for (const float rate : {60.0f, 240.0f})
        for (const float speed : {0.2f, 1.4f, 5.0f}) {
            // The time is 1.5 / speed, so each speed covers 1.5 m. At 0.2 m/s and 240 moves a
            // second a move is less than 1 mm long and must still get up.
            const Vec3 up = WalkFrom({0, 0, 1.2f}, {0, 0, speed}, 1.5f / speed, rate);
            EXPECT_NEAR(up.y, 0.27f, 0.005f) << rate << ' ' << speed;
            EXPECT_NEAR(up.z, 2.7f, 0.12f) << rate << ' ' << speed;
            EXPECT_TRUE(Find<CharacterController>("Walker").IsGrounded());
            const Vec3 down = Walk({0, 0, -speed}, 1.5f / speed, rate);
            EXPECT_NEAR(down.y, 0.02f, 0.005f) << rate << ' ' << speed;
            EXPECT_NEAR(down.z, 1.2f, 0.12f) << rate << ' ' << speed;
        }
}

TEST_F(CharacterControllerTest, SlidesOffAnEdgeThatItOnlyGrazesWithItsSide) {
    // A floor 0.9 m up ends at x = 0. Beside it a flight goes down from a platform as high.
    Box({-2, 0.45f, 0}, {4, 0.9f, 40});
    Box({1, 0.45f, -2.5f}, {2, 0.9f, 5});
    for (int step = 0; step < 4; ++step) {
        const float top = 0.72f - 0.18f * static_cast<float>(step);
        Box({1, top / 2, 0.28f * static_cast<float>(step) + 0.14f}, {2, top, 0.28f});
    }

    // With a radius of 0.3 the side passes the edge at 0.01 m, nearer than the 0.02 m it keeps, so
    // it touches the edge without standing on it.
    const Vec3 fallen = WalkFrom({0.31f, 1.2f, 4}, {}, 1);
    EXPECT_NEAR(fallen.y, 0.02f, 0.005f);
    EXPECT_GT(fallen.x, 0.31f);
    EXPECT_TRUE(Find<CharacterController>("Walker").IsGrounded());

    const Vec3 below = WalkFrom({0.31f, 0.92f, -1}, {0, 0, 1.2f}, 3);
    EXPECT_NEAR(below.y, 0.02f, 0.005f);
    EXPECT_GT(below.z, 2.4f);
    EXPECT_TRUE(Find<CharacterController>("Walker").IsGrounded());
}

TEST_F(CharacterControllerTest, RestsInASharpCornerAndCannotBeForcedThroughIt) {
    Box({-1, 1, 3}, {0.05f, 2, 8}, {0, 25, 0});
    Box({1, 1, 3}, {0.05f, 2, 8}, {0, -25, 0});
    const Vec3 wedged = Walk({0.4f, 0, 3.5f}, 3);
    for (int frame = 0; frame < 60; ++frame)
        ASSERT_LT(glm::distance(Walk({0.4f, 0, 3.5f}, 1.0f / 60), wedged), 0.001f);
    // Three moves of 100 m each, which must not jump through the walls.
    EXPECT_LT(glm::distance(Walk({0, 0, 300}, 1, 3), wedged), 0.01f);
    EXPECT_LT(Walk({0, 0, -2}, 1).z, wedged.z - 1.9f);
}

TEST_F(CharacterControllerTest, IsPushedClearOfADoorThatClosesOnIt) {
    Walk({}, 0.1f);
    // The near face at z = 0.02 cuts into the capsule, and 0.02 - 0.3 - 0.02 gives the -0.3 to
    // which it is pushed back.
    Box({0, 1.05f, 0.05f}, {1, 2.1f, 0.06f});
    const Vec3 pushed = Walk({}, 0.1f);
    EXPECT_NEAR(pushed.z, -0.3f, 0.02f);
    EXPECT_NEAR(pushed.y, 0.02f, 0.005f);
    EXPECT_NEAR(Walk({0, 0, -1}, 1).z, pushed.z - 1, 0.01f);
}

TEST_F(CharacterControllerTest, FitsUnderABeamOnlyWhenShortened) {
    Box({0, 1.6f, 2}, {4, 0.6f, 1});
    EXPECT_LT(Walk({0, 0, 2}, 2).z, 1.3f);
    Find<CharacterController>("Walker").SetHeight(1.1f);
    // Half the new height keeps the foot at the object's position. The beam's underside is at 1.3
    // m.
    Find<CharacterController>("Walker").SetCenter({0, 0.55f, 0});
    EXPECT_GT(Walk({0, 0, 2}, 1).z, 3);
}

} // namespace
} // namespace Engine::Testing
