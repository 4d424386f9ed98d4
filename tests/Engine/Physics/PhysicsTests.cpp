/*
 * Checks ray and shape queries, the motion of characters and bodies, trigger and collision events,
 * wheels and the refusal of bad values, all above one wide ground whose top is at height 0. Most
 * objects are described in JSON; a test then asks a query straight away or runs the simulation and
 * looks at the outcome. Events are taken down as short texts by a listener component put on the
 * objects of interest, so a test can compare their order and number.
 */
#include "Engine/Assets/Mesh.h"
#include "Engine/Physics/CharacterController.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/WheelCollider.h"
#include "Support/EngineTest.h"

namespace Engine::Testing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Recorder : Component, virtual ITriggerListener, virtual ICollisionListener {
    std::vector<std::string> calls;
    bool destroysOther = false;

    void OnTriggerEnter(Collider& other) override { Note("enter", other); }
    void OnTriggerExit(Collider& other) override { Note("exit", other); }
    void OnCollisionEnter(const Collision& collision) override { Note("hit", *collision.collider); }
    void Note(const std::string& what, Collider& other) {
        calls.push_back(what + ' ' + other.Owner().Name());
        if (destroysOther) {
            // This runs inside a physics callback, so the other object goes while its contact is
            // still being reported.
            other.Owner().SetActive(false);
            Destroy(other.Owner());
        }
    }
};

class PhysicsTest : public EngineTest {
protected:
    PhysicsTest() {
        RegisterPhysics(GetRuntime());
        // The layer is declared before any test loads objects that name it.
        Layer::Declare("Ghost");
        LoadObjects(
            R"([{"name": "Ground", "position": [0, -0.5, 0], "components": {"BoxCollider": {"size": [200, 1, 200]}}}])");
    }

    static std::string NameOf(const std::optional<RaycastHit>& hit) { return hit ? hit->collider->Owner().Name() : ""; }
};

TEST_F(PhysicsTest, QueriesRespectShapesLayersTriggersAndMoves) {
    LoadObjects(R"([
        {"name": "Zone", "position": [0, 1, 2], "components": {"SphereCollider": {"isTrigger": true}}},
        {"name": "Post", "position": [0, 1, 4], "layer": "Ghost", "components": {"CapsuleCollider": {}}},
        {"name": "Crate", "position": [0, 1, 7], "rotation": [0, 90, 0], "scale": [4, 1, 1], "components": {"BoxCollider": {}}}])");
    const Ray ray{{0, 1, 0}, Axis::Forward};
    std::vector<float> distances;
    for (const RaycastHit& hit : Physics::RaycastAll(ray)) {
        // Rounded to a millimetre so that the distances can be compared exactly. The crate's long
        // side of 4 m is turned along the ray, so it begins at 7 - 2 = 5.
        distances.push_back(std::round(hit.distance * 1000) / 1000);
        EXPECT_NEAR(hit.normal.z, -1, 1e-4f);
    }
    EXPECT_THAT(distances, ElementsAre(1.5f, 3.5f, 5));
    EXPECT_EQ(NameOf(Physics::Raycast(ray, 1.4f)), "");
    EXPECT_EQ(NameOf(Physics::Raycast(ray, 9, LayerMask::All(), Triggers::Ignore)), "Post");
    // The ray begins inside the zone, which is not reported, and the post is in another layer.
    EXPECT_EQ(NameOf(Physics::Raycast({{0, 1, 2}, Axis::Forward}, 9, LayerMask::Named({"Default"}))), "Crate");
    EXPECT_EQ(Physics::OverlapSphere({0, 1, 3}, 0.6f).size(), 2u);
    EXPECT_EQ(Physics::OverlapSphere({0, 1, 7}, 0.1f).size(), 1u);
    // Post and capsule touch up to 0.5 + 0.3 = 0.8 m between their axes: 0.7 is near enough, 0.9
    // is not.
    EXPECT_TRUE(Physics::CheckCapsule({0.7f, 0.5f, 4}, {0.7f, 2, 4}, 0.3f));
    EXPECT_FALSE(Physics::CheckCapsule({0.9f, 0.5f, 4}, {0.9f, 2, 4}, 0.3f));

    // Both changes must count at once, without a frame in between.
    Find("Zone").SetActive(false);
    Find("Post").SetPosition({5, 1, 4});
    EXPECT_EQ(NameOf(Physics::Raycast(ray)), "Crate");
}

TEST_F(PhysicsTest, ARoundedBoxIsMetOnItsRound) {
    LoadObjects(R"([
        {"name": "Drum", "position": [0, 1, 10], "components": {"BoxCollider": {"size": [2, 1, 2], "cornerRadius": 0.5}}}])");
    // The round's centre is at x = 0.5, z = 10.5. The ray passes 0.4 m from it in z, so it meets
    // the round at x = 0.5 + 0.3 = 0.8, which is 2.2 m on, with the normal (0.3, 0.4) / 0.5.
    const RaycastHit side = Physics::Raycast({{3, 1, 10.9f}, -Axis::Right}).value();
    EXPECT_NEAR(side.distance, 2.2f, 1e-4f);
    EXPECT_LT(glm::distance(side.normal, Vec3(0.6f, 0, 0.8f)), 1e-4f);
    EXPECT_NEAR(Physics::Raycast({{0.8f, 3, 10.8f}, -Axis::Up}).value().distance, 1.5f, 1e-4f);
    // 0.4 m out both ways is 0.57 m from the round's centre, past the radius of 0.5. The reach of
    // 2 keeps the ray from the ground 3 m below.
    EXPECT_EQ(NameOf(Physics::Raycast({{0.9f, 3, 10.9f}, -Axis::Up}, 2)), "");
    EXPECT_EQ(NameOf(Physics::Raycast({{0, 1, 10}, Axis::Right})), "");

    // A crate that slides into the round is turned aside, where a sharp corner would have been a wall to it.
    LoadObjects(R"([{"name": "Crate", "position": [-3, 1, 10.8], "components": {"BoxCollider": {"size": 0.3},
                     "Rigidbody": {"useGravity": false}}}])");
    Find<Rigidbody>("Crate").SetVelocity({2, 0, 0});
    Run(1.5f);
    EXPECT_GT(Find("Crate").Position().z, 11.2f);
}

TEST_F(PhysicsTest, ABallIsCastUpToWhatItWouldTouch) {
    LoadObjects(R"([
        {"name": "Post", "position": [0.25, 1, 2], "components": {"BoxCollider": {"size": 0.2}}},
        {"name": "Walker", "position": [0, 1, 3], "components": {"CharacterController": {"radius": 0.2}}},
        {"name": "Wall", "position": [0, 1, 5], "components": {"BoxCollider": {"size": [4, 2, 0.2]}}}])");
    // The post is beside the ray and the walker in its way, but only the wall stops the ball as it would stop a body.
    EXPECT_EQ(NameOf(Physics::Raycast({{0, 1, 0}, Axis::Forward})), "Walker");
    const std::vector<RaycastHit> hits = Physics::SphereCastAll({{0, 1, 0}, Axis::Forward}, 0.3f, 20);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(NameOf(hits[0]), "Post");
    // The post's edge is 0.15 m beside the path, so the ball's centre stops 0.26 m before its
    // face, at 1.64.
    EXPECT_NEAR(hits[0].distance, 1.9f - std::sqrt(0.3f * 0.3f - 0.15f * 0.15f), 0.01f);
    EXPECT_EQ(NameOf(hits[1]), "Wall");
    EXPECT_NEAR(hits[1].distance, 4.6f, 0.01f);
    EXPECT_LT(glm::distance(hits[1].point, Vec3(0, 1, 4.9f)), 0.01f);
    EXPECT_LT(glm::distance(hits[1].normal, -Axis::Forward), 1e-3f);
    // A ball that begins inside the wall does not report it, and its 2 m end short of the post.
    EXPECT_TRUE(Physics::SphereCastAll({{0, 1, 4.8f}, -Axis::Forward}, 0.3f, 2).empty());
}

TEST_F(PhysicsTest, AMeshGivesTextureCoordinatesAndStopsACharacter) {
    // A mesh is described in the JSON here, so its type has to be known before the objects load.
    GetRuntime().Types().Add<Mesh>();
    LoadObjects(R"([
        {"name": "Panel", "position": [0, 1, 3], "scale": [4, 2, 1], "components": {"MeshCollider": {"mesh": {"shape": "Quad"}}}},
        {"name": "Walker", "position": [0, 1.02, 0], "components": {"CharacterController": {}}}])");
    const RaycastHit hit = Physics::Raycast({{1, 1.5f, 0}, Axis::Forward}).value();
    // 1 m right of the middle of 4 m gives 0.75; 0.5 m above the middle of 2 m gives 0.25, as the
    // second coordinate counts from the top.
    EXPECT_LT(glm::distance(hit.textureCoord, Vec2(0.75f, 0.25f)), 1e-4f);
    Find<CharacterController>("Walker").Move({0, 0, 5});
    EXPECT_NEAR(Find("Walker").Position().z, 2.48f, 0.01f);
}

TEST_F(PhysicsTest, ACharacterEntersAndLeavesATriggerThatCanTurnSolid) {
    LoadObjects(R"([
        {"name": "Walker", "position": [0, 1.02, 0], "components": {"CharacterController": {}}},
        {"name": "Door", "position": [0, 0.9, 2], "components": {"BoxCollider": {"size": [2, 2, 0.2], "isTrigger": true}}}])");
    auto& door = Find("Door").AddComponent<Recorder>();
    auto& walker = Find("Walker").AddComponent<Recorder>();
    const auto walk = [&](float distance) {
        Find<CharacterController>("Walker").Move({0, 0, distance});
        Step(3);
    };
    walk(2);
    walk(0.1f);
    EXPECT_THAT(door.calls, ElementsAre("enter Walker"));
    walk(2);
    EXPECT_THAT(walker.calls, ElementsAre("enter Door", "exit Door"));

    Find<Collider>("Door").SetTrigger(false);
    walk(-4);
    // The door's far face is at 2.1, so a walker of radius 0.5 stops at about 2.62.
    EXPECT_GT(Find("Walker").Position().z, 2.5f);
    EXPECT_EQ(door.calls.size(), 2u);
}

TEST_F(PhysicsTest, ABodyFallsRestsAndObeysLayersAndItsKinematicSwitch) {
    Physics::IgnoreLayerCollision(Layer::Named("Ghost"), Layers::Default);
    LoadObjects(R"([
        {"name": "Crate", "position": [0, 2, 0], "components": {"Rigidbody": {"mass": 2}, "BoxCollider": {"size": 0.2, "center": [0, 0.1, 0]}}},
        {"name": "Ghost", "position": [3, 2, 0], "layer": "Ghost", "components": {"Rigidbody": {}, "SphereCollider": {}}}])");
    auto& crate = Find<Rigidbody>("Crate");
    auto& recorder = Find("Crate").AddComponent<Recorder>();
    Run(4);
    EXPECT_NEAR(Find("Crate").Position().y, 0, 0.01f);
    EXPECT_THAT(recorder.calls, ElementsAre("hit Ground"));
    EXPECT_LT(Find("Ghost").Position().y, -5);

    crate.SetKinematic(true);
    Find("Crate").SetPosition({0, 3, 0});
    Run(1);
    EXPECT_EQ(Find("Crate").Position().y, 3);
    crate.SetKinematic(false);
    // An impulse of 4 on 2 kg gives 2 m/s, so 1 m in 0.5 s, while the crate falls 9.8 / 2 * 0.25 =
    // 1.2 m from 3. Speed gathered while it was kinematic would show here.
    crate.AddForce({4, 0, 0}, ForceMode::Impulse);
    Run(0.5f);
    EXPECT_NEAR(Find("Crate").Position().x, 1, 0.06f);
    EXPECT_NEAR(Find("Crate").Position().y, 1.8f, 0.1f);
}

TEST_F(PhysicsTest, AFastPelletMissesNothingThinAndMayBeDestroyedByWhatItHits) {
    LoadObjects(R"([
        {"name": "Pellet", "position": [0, 1, 0],
         "components": {"SphereCollider": {"radius": 0.03}, "Rigidbody": {"continuous": true, "useGravity": false}}},
        {"name": "Beam", "position": [0, 1, 2.3], "components": {"BoxCollider": {"size": [1, 1, 0.02], "isTrigger": true}}},
        {"name": "Pane", "position": [0, 1, 5.2], "components": {"BoxCollider": {"size": [1, 1, 0.02]}}}])");
    auto& beam = Find("Beam").AddComponent<Recorder>();
    auto& pane = Find("Pane").AddComponent<Recorder>();
    pane.destroysOther = true;
    // At 50 m/s the pellet covers 1 m in 0.02 s, while beam and pane are 0.02 m thick, so looking
    // only at where it is after each step could miss them.
    Find<Rigidbody>("Pellet").SetVelocity({0, 0, 50});
    Run(0.5f);
    EXPECT_THAT(beam.calls, ElementsAre("enter Pellet", "exit Pellet"));
    EXPECT_THAT(pane.calls, ElementsAre("hit Pellet"));
    EXPECT_FALSE(FindObject("Pellet"));
}

TEST_F(PhysicsTest, AFourWheeledBodyDrivesSteersAndBrakes) {
    LoadObjects(R"([{"name": "Car", "position": [0, 0.5, 0],
        "components": {"Rigidbody": {"mass": 1000}, "BoxCollider": {"size": [1.6, 0.4, 3]}},
        "children": [{"name": "FL", "position": [-0.8, 0, 1.2], "components": {"WheelCollider": {}}},
                     {"name": "FR", "position": [0.8, 0, 1.2], "components": {"WheelCollider": {}}},
                     {"name": "RL", "position": [-0.8, 0, -1.2], "components": {"WheelCollider": {}}},
                     {"name": "RR", "position": [0.8, 0, -1.2], "components": {"WheelCollider": {}}}]}])");
    auto& car = Find<Rigidbody>("Car");
    // The wheels come in the order of the children: 0 and 1 in front, 2 and 3 behind, left before
    // right.
    const auto wheels = Find("Car").GetComponentsInChildren<WheelCollider>();
    Run(4);
    EXPECT_NEAR(wheels[0]->WorldPose().position.y, 0.3f, 0.01f);

    // Together 600 at a wheel radius of 0.3 push with 2000 N; 1000 kg gain 2 m/s each second, so 4
    // after two.
    wheels[2]->SetMotorTorque(300);
    wheels[3]->SetMotorTorque(300);
    Run(2);
    EXPECT_NEAR(car.Velocity().z, 4, 0.2f);
    EXPECT_NEAR(car.Position().x, 0, 0.05f);

    wheels[0]->SetSteerAngle(25);
    wheels[1]->SetSteerAngle(25);
    Run(1.5f);
    EXPECT_GT(Find("Car").Forward().x, 0.8f);
    EXPECT_GT(Find("Car").Up().y, 0.98f);

    // The motors are still on, so the brakes have to overcome them as well.
    for (const auto& wheel : wheels)
        wheel->SetBrakeTorque(2000);
    Run(2);
    EXPECT_LT(glm::length(car.Velocity()), 0.05f);
}

TEST_F(PhysicsTest, RefusesShapesAndMotionThatMakeNoSense) {
    for (const std::string component : {R"("BoxCollider": {"size": [1, 0, 1]})", R"("SphereCollider": {"radius": 0})",
                                        R"("CapsuleCollider": {"height": -1})", R"("Rigidbody": {"mass": 0})"})
        EXPECT_THAT(FailureOf([&] { LoadObjects(R"([{"components": {)" + component + "}}]"); }),
                    HasSubstr("greater than zero"));
    SceneObject& thing = CreateSceneObject("Thing");
    EXPECT_THAT(FailureOf([&] { thing.AddComponent<CharacterController>().Move(Vec3(NAN)); }), HasSubstr("not finite"));
    EXPECT_THAT(FailureOf([&] { thing.AddComponent<Rigidbody>().SetVelocity(Vec3(NAN)); }), HasSubstr("not finite"));
}

} // namespace
} // namespace Engine::Testing
