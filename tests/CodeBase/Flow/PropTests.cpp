/*
 * Checks nodes and components that act on props: a counter, progress bars, a projectile detector
 * and a head that follows the player. The installer adds a camera provider to the graph framework,
 * and ScriptTest builds the container and starts the level from JSON. Debug nodes turn events into
 * words, so most checks compare one short trace, while the head is measured as an angle.
 */
#include "CodeBase/Flow/Graph/SceneFlowGraphSystem.h"
#include "CodeBase/Player/PlayerInterfaces.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/UI/Text.h"
#include "ScriptTest.h"

namespace CodeBase::Testing {
namespace {

struct Eyes : virtual Player::IMainCamera {
    // The main camera is looked up at each call and dereferenced, so a level must have one by the
    // time something asks for it.
    Camera& GetCamera() const override { return *Camera::Main(); }
    bool ShowsPlayersView() const override { return true; }
};

struct PropInstaller : virtual Utility::IInstaller {
    void Register(ContainerBuilder& builder) override {
        builder.Register<Eyes>(Lifetime::Singleton).AsImplementedInterfaces();
        Utility::Install<Flow::SceneFlowGraphInstaller>(builder);
    }
};

using PropTest = ScriptTest<PropInstaller, Flow::ISceneFlowGraphSystem>;

TEST_F(PropTest, ACounterReportsOnceAndAProgressBarIsNotRestarted) {
    StartLevel(R"({"template": "ui/ProgressBarView.json"}, {"name": "Instant", "template": "ui/ProgressBarView.json"},
        {"name": "Script", "components": {"ManualStartFlowComponent": {}, "GraphComponent": {"nodes": {
        "OnManualStartGraph": {"reference": ".", "children": ["Counter", "slow", "instant"]},
        "Counter": {"counter": 2, "children": "second"}, "Debug:second": {"reference": "second"},
        "DelayWithProgressBar:instant": {"reference": "Instant"},
        "DelayWithProgressBar:slow": {"reference": "ProgressBarView", "delay": 2, "children": "done"},
        "Debug:done": {"reference": "done"}}}}})");
    // One signal reaches all three children: the counter stands at 1 of 2, the slow bar starts,
    // and the bar without a delay fills at once. After 1.51 s of 2 s the slow bar is at about 75.5
    // percent and shows 75%.
    Signal("Script");
    Run(1.51f);
    EXPECT_EQ(TakeTrace(), "");
    EXPECT_EQ(Find<Text>("ProgressBarView/Percent").GetText(), "75%");
    EXPECT_EQ(Find<Text>("Instant/Percent").GetText(), "100%");
    // The second signal brings the counter to 2 and the third must add nothing. Both also reach
    // the running bar: it ends after 1.51 + 0.6 = 2.11 s, whereas a restarted one would have had
    // just 0.6 s and written no "done".
    Signal("Script");
    Signal("Script");
    Run(0.6f);
    EXPECT_EQ(TakeTrace(), "second done");
    EXPECT_FALSE(Find("ProgressBarView").IsActiveSelf());
}

TEST_F(PropTest, ADetectorCountsOnlyProjectilesThatFlyIntoItsFace) {
    StartLevel(
        R"({"name": "Shot", "position": [9, 0, 0], "components": {"SphereCollider": {"radius": 0.05}, "Rigidbody": {"useGravity": false}}},
        {"name": "Target", "components": {"SphereCollider": {"isTrigger": true}, "ProjectileDetector": {}, "NpcDetector": {},
        "GraphComponent": {"nodes": {
            "OnProjectileDetected": {"reference": ".", "children": "hit"}, "Debug:hit": {"reference": "hit"},
            "OnNpcEnter": {"reference": ".", "children": "entered"}, "Debug:entered": {"reference": "entered"}}}}})");
    // Starts the shot 1 m from the target, turned by the given angle from its forward axis, and
    // sends it at the centre with 4 m/s. In 0.6 s it covers about 2.4 m, so it leaves on the far
    // side and the next shot enters anew.
    const auto shoot = [&](const char* tag, float degrees) {
        const Vec3 from = AngleAxis(degrees, Axis::Up) * Axis::Forward;
        Find("Shot").SetTag(tag);
        Find("Shot").SetPosition(from);
        Find<Rigidbody>("Shot").SetVelocity(-from * 4.0f);
        Run(0.6f);
        return TakeTrace();
    };
    // The word "entered" proves that each shot reached the trigger. The limit of the face lies
    // between 25 and 35 degrees, and a shot from behind or with another tag is not a hit.
    EXPECT_EQ(shoot("Projectile", 25), "hit entered");
    EXPECT_EQ(shoot("Projectile", 35), "entered");
    EXPECT_EQ(shoot("Projectile", 180), "entered");
    EXPECT_EQ(shoot("Stone", 0), "entered");
}

TEST_F(PropTest, AHeadFollowsThePlayerOnlyWithinItsView) {
    StartLevel(R"({"name": "Visitor", "position": [2, 1.5, 3], "components": {"Camera": {}}},
        {"template": "templates/cutscenes/VantorActor.json", "components": {"LookAtPlayer": {"animator": "."}}})");
    // The scope exists only once StartLevel has run, so the injection has to follow it.
    Find<Flow::ComponentsRegistry>("Registry").InjectAutoRegisterBehaviours(Scope());
    const auto squint = [] {
        return Angle(Find("Head").Forward(), Find("Visitor").Position() - Find("Head").Position());
    };
    // Seen from the origin, the visitor stands about 34 degrees off the z axis here and about 72
    // degrees after the move, which is more than the head will turn.
    Run(0.5f);
    EXPECT_LT(squint(), 5);
    Find("Visitor").SetPosition({3, 1.5f, 1});
    Run(0.5f);
    EXPECT_GT(squint(), 50);
}

} // namespace
} // namespace CodeBase::Testing
