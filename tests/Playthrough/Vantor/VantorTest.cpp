/*
 * Sets up an encounter by writing the saved settings, booting a level and placing the player, and
 * turns waits on his state into failures.
 */
#include "Playthrough/Vantor/VantorTest.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Rigidbody.h"

namespace CodeBase::Testing {

// Both records must be stored before Boot, so that the game starts with this difficulty and with
// the tutorial behind it.
void VantorTest::Enter(const std::string& level, int difficultyID) {
    Subsystem<Preferences>().SetString("DifficultyData", fmt::format(R"({{"difficultyID": {}}})", difficultyID));
    Subsystem<Preferences>().SetString("TutorialData", R"({"tutorialCompleted": true})");
    Boot(level);
}

void VantorTest::EnterHouse(int difficultyID) {
    Enter("4.House", difficultyID);
    bot.WaitUntil("Vantor to sit down", [] { return HisWork() == "DeskPoint"; }, 60);
}

// A point alone is not enough: he may still be on his way to it, so a clip must be playing too.
std::string VantorTest::HisWork() {
    const auto point = Vantor().GraphAgent().Value<Ref<Ai::NpcPoint>>(Ai::Npc::CurrentPoint);
    return point && Vantor().GetNpcAnimator().IsPlayingClip() ? point->Owner().Name() : "";
}

void VantorTest::ShootHim() {
    SceneObject& berry = CreateSceneObject("Berry");
    berry.SetTag("Projectile");
    berry.SetPosition(HisPosition() + Vec3(0, 2.3f, 0));
    berry.AddComponent<SphereCollider>().SetRadius(0.03f);
    // Falling at 5 for 0.3 seconds takes it from 2.3 to 0.8 or less above his feet, through his
    // head.
    berry.AddComponent<Rigidbody>().SetVelocity({0, -5, 0});
    DestroyAfter(berry, 0.3f);
}

void VantorTest::PutPlayer(Vec3 position, float yaw) {
    Service<Player::IPlayerHandler>().SetPlayerPositionAndRotation(position, FromEuler({0, yaw, 0}));
}

// Throws on a timeout, so the steps that rely on this state do not run.
void VantorTest::AwaitState(State state, float seconds) {
    if (!RunUntil([&] { return HisState() == state; }, seconds))
        throw Error("Vantor is in {}, not in {}", EnumName(HisState()), EnumName(state));
}

bool VantorTest::KeepsWorking(float seconds) {
    return !RunUntil([] { return HisState() != State::Work; }, seconds);
}

} // namespace CodeBase::Testing
