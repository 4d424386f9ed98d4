/*
 * Checks that a figure's feet and hands are placed by inverse kinematics on top of its animation.
 * The constructor registers the engine and the toolkit, opens the real content and builds a
 * figure, a step, a camera and a knob to hold. The tests then advance time and read bone positions
 * and finger muscles.
 */
#include "CodeBase/IKToolkit/IKInstaller.h"
#include "Engine/Modules/Modules.h"
#include "Support/EngineTest.h"

namespace CodeBase::IKToolkit {
namespace {

class IKTest : public Testing::EngineTest {
protected:
    // Both registrations come before LoadObjects because the JSON names component types of the two
    // modules.
    IKTest() {
        RegisterEngine(GetRuntime());
        RegisterIKToolkit(GetRuntime());
        OpenProject(Testing::SourceFolder() / "content");
        LoadObjects(R"([
            {"name": "Figure", "template": "models/characters/Vantor.glb", "components": {
                "Animator": {"controller": "animations/Vantor.json"}, "FootIK": {"groundMask": ["Floor"], "footOffset": 0.1},
                "IKCharacter": {"animator": ".", "weightLerpSpeed": 2, "hands": [{"ikGoal": "LeftHand"}, {}]}}},
            {"name": "Step", "layer": "Floor", "position": [0.3, 0.1, 0], "components": {"BoxCollider": {"size": [0.55, 0.2, 1]}}},
            {"name": "Eyes", "position": [0.2, 1.3, 0], "components": {"Camera": {}}},
            {"name": "Knob", "tag": "IKTarget", "position": [0.2, 1.3, 0.4], "rotation": [0, 180, 0], "components": {
                "SphereCollider": {"radius": 0.05},
                "IKHandPoint": {"handTarget": ".", "handMuscleData": {"openClose": 0.5, "fingers": [{"finger": "Index"},
                                                                      {"finger": "Ring", "stretched": 1.1}]}}}}])");
    }

    static bool Holds(const char* hand) {
        return glm::distance(Find(hand).Position(), Find("Knob").Position()) < 0.01f;
    }
    static float Muscle(FingerType finger) {
        return Find<Animator>("Figure").Skeleton().GetPose().muscles[FingersMap::GetMuscleIndex(finger,
                                                                                                IKGoal::RightHand)];
    }
};

TEST_F(IKTest, OnlyTheFootOverGroundIsPlanted) {
    Step(2);
    // The step's top is at 0.1 + 0.2 / 2 = 0.2, and footOffset 0.1 puts the right foot at 0.3. The
    // step spans x from 0.025 to 0.575, so the left foot has no "Floor" object below it.
    EXPECT_NEAR(Find("RightFoot").Position().y, 0.3f, 0.01f);
    EXPECT_NEAR(Find("LeftFoot").Position().y, 0.1f, 0.01f);
}

TEST_F(IKTest, TheRightHandTakesItsPointWithinReachAndLetsGoBeyond) {
    // Short frames keep the error of a single step small against the 1 cm that Holds allows.
    frameTime = 1.0f / 240;
    Find<IKCharacter>("Figure").SetHandPoints({Find<IKHandPoint>("Knob")}, Find<Camera>("Eyes"));
    // The eyes are 0.84 m from the knob here and 0.86 m further down, so the two halves of the
    // test enclose the limit of reach.
    Find("Eyes").SetPosition({0.2f, 1.3f, 0.4f - 0.84f});
    Run(0.6f);
    EXPECT_TRUE(Holds("RightHand"));
    EXPECT_FALSE(Holds("LeftHand"));
    EXPECT_NEAR(Muscle(FingerType::Index), 0.5f, 0.01f);
    // The stretch of 1.1 given for the ring finger is held at 1, while the index finger has none
    // of its own and takes openClose, 0.5.
    EXPECT_NEAR(Muscle(FingerType::Ring), 1, 0.01f);

    // The fingers do not follow the weight in proportion: 0.9 of 0.5 would be 0.45, yet 0.25 is
    // expected.
    Find<IKHandPoint>("Knob").SetWeight(Find<Animator>("Figure"), 0.9f);
    EXPECT_NEAR(Muscle(FingerType::Index), 0.25f, 0.01f);

    Find("Eyes").SetPosition({0.2f, 1.3f, 0.4f - 0.86f});
    Run(0.6f);
    EXPECT_LT(Find("RightHand").Position().y, 1);
}

} // namespace
} // namespace CodeBase::IKToolkit
