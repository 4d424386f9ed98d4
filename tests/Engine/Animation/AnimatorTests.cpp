/*
 * Runs the Animator in stepped time and checks the resulting bone positions, mouth weights and
 * events. FigureTest uses the shipped character with its controller and root motion; AnimatorTest
 * builds tiny scenes inline, where the expected angles can be worked out by hand. Parameters and
 * clips are set first and take effect as time is stepped, except where Evaluate applies a pose at
 * once.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/Modules/Modules.h"
#include "Engine/Rendering/Renderer.h"
#include "Support/EngineTest.h"

namespace Engine::Testing {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class FigureTest : public EngineTest {
protected:
    FigureTest() {
        // The types have to be registered before the project is opened and the objects that use
        // them are loaded. The turn of 90 degrees makes the figure face along x, which is why the
        // walking test expects movement on that axis.
        RegisterEngine(GetRuntime());
        OpenProject(SourceFolder() / "content");
        LoadObjects(R"([{"name": "Figure", "template": "models/characters/Vantor.glb", "rotation": [0, 90, 0],
            "components": {"Animator": {"controller": "animations/Vantor.json", "applyRootMotion": true}}}])");
        animator = Find<Animator>("Figure");
        // While clips are blended, the weaker one may report steps as well; counting only weights
        // above one half keeps a footfall from being counted twice.
        animator->OnEvent.Subscribe(this, [this](const AnimationEvent& event) { footfalls += event.weight > 0.5f; });
    }

    static Ref<AnimationClip> Clip(const std::string& path) {
        return Subsystem<AssetStore>().Load<AnimationClip>(path);
    }

    // Adds up all morph weights of the face, so 0 means a face at rest, whatever shapes the clip
    // uses.
    static float MouthOpening() {
        float sum = 0;
        for (const float weight : Find<MeshRenderer>("Face").MorphWeights())
            sum += weight;
        return sum;
    }

    Ref<Animator> animator;
    int footfalls = 0;
};

TEST_F(FigureTest, CoversTheAskedSpeedAtAnyBlend) {
    for (const float speed : {0.0f, 0.5f, 1.4f, 2.5f, 3.6f}) {
        Find("Figure").SetPosition(Vec3(0));
        animator->SetFloat("velX", speed);
        Run(4);
        // At 1.4 the figure must be 1.4 * 4 = 5.6 metres along x after the four seconds.
        EXPECT_LT(glm::distance(Find("Figure").Position(), Vec3(speed * 4, 0, 0)), 0.1f) << speed;
        // The movement belongs to the figure's object. If it stayed in the Root bone as well, the
        // body would drift away from its object.
        EXPECT_LT(glm::length(Find("Root").LocalPosition()), 0.01f);
    }
}

TEST_F(FigureTest, WalksWithPlantedFeetWhileHisMouthMoves) {
    // Two mixers share one animator, so body and mouth can be started and stopped independently.
    AnimationMixer body(*animator);
    AnimationMixer mouth(*animator);
    animator->SetFloat("velX", 1.4f);
    mouth.Play(Clip("animations/mouth/en/Spotted1.json"));

    Run(0.15f);
    // In the next 0.15 seconds the body moves 1.4 * 0.15 = 0.21 metres, while the foot on the
    // ground may slip by less than 0.03.
    const Vec3 planted = Find("LeftFoot").Position();
    Run(0.15f);
    EXPECT_LT(glm::distance(Find("LeftFoot").Position(), planted), 0.03f);
    Run(1.15f);
    EXPECT_GT(MouthOpening(), 0.5f);
    // The runs add up to 1.45 seconds of walking, in which three steps fall.
    EXPECT_EQ(footfalls, 3);

    body.Play(Clip("models/characters/Vantor.glb#SitType"), 0);
    // The walking speed is still set, but while the sitting clip covers the controller it must
    // neither move the figure nor make footfalls.
    const Vec3 seat = Find("Figure").Position();
    Step();
    EXPECT_GT(MouthOpening(), 0.5f);
    mouth.Stop();
    Run(2);
    EXPECT_EQ(MouthOpening(), 0);
    EXPECT_EQ(Find("Figure").Position(), seat);
    EXPECT_EQ(footfalls, 3);
    EXPECT_LT(Find("Hips").Position().y, 0.7f);

    // Once the clip is stopped the controller takes over again, and the hips rise back above the
    // seated height.
    body.Stop();
    Run(1);
    EXPECT_GT(Find("Hips").Position().y, 0.75f);
}

TEST_F(FigureTest, ReachesLooksAndCurlsHisFingers) {
    const Vec3 handle(0.35f, 1.2f, -0.25f);
    const Vec3 visitor(2, 1.5f, 2);
    // The goals are set anew whenever the animator asks for them. The handler holds both points by
    // reference, so they have to live as long as steps are made.
    animator->OnAnimatorIK.Subscribe(this, [&] {
        animator->Goal(IKGoal::RightHand) = {handle, Quat(), 1, 1};
        animator->LookAt() = {.position = visitor, .weight = 1};
    });
    Step(3);
    EXPECT_LT(glm::distance(Find("RightHand").Position(), handle), 0.005f);
    EXPECT_LT(Angle(Find("Head").Forward(), visitor - Find("Head").Position()), 3);

    HumanPose pose = animator->Skeleton().GetPose();
    // Skipping one finger's worth of muscles lands on the first muscle of the second finger, the
    // index finger.
    const int index = HumanPose::RightFingers + HumanPose::MusclesPerFinger;
    pose.muscles[index] = -0.5f;
    animator->Skeleton().SetPose(pose);
    EXPECT_NEAR(animator->Skeleton().GetPose().muscles[index], -0.5f, 0.001f);
    // The muscle value must also bend the bones: the next joint has to lie at least two
    // centimetres below the first.
    EXPECT_LT(Find("RightIndexIntermediate").Position().y, Find("RightIndexProximal").Position().y - 0.02f);
}

class AnimatorTest : public EngineTest {
protected:
    AnimatorTest() { RegisterAnimation(GetRuntime()); }
};

TEST_F(AnimatorTest, TriggersSwingALidWhichHoldsItsLastPose) {
    LoadObjects(R"([{"name": "Box", "children": [{"name": "Lid"}], "components": {"Animator": {"controller": {
        "$type": "AnimatorController", "parameters": {"Open": "Trigger", "Close": "Trigger"},
        "states": [{"name": "Shut"}, {"name": "Open", "clip": {"$type": "AnimationClip", "channels": [
            {"target": "Lid", "property": "rotation", "keys": [[0, [0, 0, 0]], [1, [0, 240, 0]]]}]}}],
        "transitions": [{"to": "Open", "when": "Open", "fade": 0}, {"to": "Shut", "when": "Close", "fade": 0.5}]}}}}])");
    auto& animator = Find<Animator>("Box");
    const auto yaw = [] { return ToEuler(Find("Lid").Rotation()).y; };

    animator.SetTrigger("Open");
    // The clip lasts one second, so two more seconds show that it neither repeats nor falls back
    // to its start.
    Run(3);
    EXPECT_NEAR(yaw(), 240, 0.1f);

    // A quarter of the way is 0.25 * 240 = 60 degrees. Turning by the shorter way between the two
    // rotations would give -30, so this pins down that the angles themselves are interpolated.
    animator.Play("Open", 0.25f);
    animator.Evaluate();
    EXPECT_NEAR(yaw(), 60, 0.1f);

    animator.SetTrigger("Close");
    // The opening clip plays on during the fade, from 0.25 to 0.5 seconds, and so reaches 120
    // degrees. The fade of half a second is then half done, which leaves 60.
    Run(0.25f);
    EXPECT_NEAR(yaw(), 60, 5) << "halfway between 120 degrees and shut";
    Run(0.5f);
    // Shut has no clip, so the lid must return exactly to the rotation it was loaded with.
    EXPECT_EQ(Find("Lid").Rotation(), Quat());
    EXPECT_THAT(FailureOf([&] { animator.SetTrigger("Opne"); }), HasSubstr("Opne"));
}

TEST_F(AnimatorTest, FaultsInContentNameTheAsset) {
    // The transition waits for a parameter that the controller never declares, and this must
    // already fail on loading.
    Put("a/Bad.json", R"({"$type": "AnimatorController", "states": [{"name": "A"}],
        "transitions": [{"to": "A", "when": "Jump"}]})");
    EXPECT_THAT(FailureOf([] { Subsystem<AssetStore>().Load<AnimatorController>("a/Bad.json"); }),
                AllOf(HasSubstr("a/Bad.json"), HasSubstr("Jump")));

    Put("a/Wag.json",
        R"({"$type": "AnimationClip", "channels": [{"target": "Tail", "property": "scale", "keys": [[0, 1]]}]})");
    // Nothing leads to state B, yet its missing target is reported, so clips are matched to the
    // objects before they are played. This fault is logged and does not stop the loading.
    LoadObjects(R"([{"name": "Fish", "components": {"Animator": {"controller":
        {"$type": "AnimatorController", "states": [{"name": "A"}, {"name": "B", "clip": "a/Wag.json"}]}}}}])");
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("a/Wag.json"), HasSubstr("Tail"))));
}

} // namespace
} // namespace Engine::Testing
