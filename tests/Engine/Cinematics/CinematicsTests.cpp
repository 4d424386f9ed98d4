/*
 * Loads one scene with several virtual cameras, a rail and a timeline, and checks the result
 * mostly through the position of the object Screen. Its CameraBrain takes the pose of whichever
 * virtual camera wins by activity and priority, so the tests switch objects, change priorities or
 * play the timeline and then let time run. A change shows only after at least one step, because
 * the brain has to place Screen again first.
 */
#include "Engine/Cinematics/Spline.h"
#include "Engine/Cinematics/Timeline.h"
#include "Engine/Cinematics/VirtualCamera.h"
#include "Engine/Modules/Modules.h"
#include "Support/EngineTest.h"

namespace Engine::Testing {
namespace {

class CinematicsTest : public EngineTest {
protected:
    // Close and Crane start inactive, which leaves Eyes in charge, and a gain of 0 keeps its noise
    // out of the picture. The view therefore begins exactly at Head, (0, 2, 0). The step at the
    // end lets the brain place Screen before a test reads it.
    CinematicsTest() {
        RegisterEngine(GetRuntime());
        LoadObjects(R"([
            {"name": "Screen", "components": {"Camera": {}, "CameraBrain": {}}},
            {"name": "Head", "position": [0, 2, 0]},
            {"name": "Eyes", "components": {"VirtualCamera": {"follow": "Head", "lookAt": "Head"},
                                            "NoiseChannel": {"amplitudeGain": 0}}},
            {"name": "Close", "active": false, "position": [4, 2, 0], "components": {"VirtualCamera": {"blendTime": 1}}},
            {"name": "Rail", "position": [10, 0, 0], "components": {"Spline": {"points": [[0, 0, 0], [0, 0, 3], [0, 0, 10]]}}},
            {"name": "Crane", "active": false, "components": {"VirtualCamera": {}, "SplineDolly": {"spline": "Rail"}}},
            {"name": "Lamp", "active": false}, {"name": "Bell"},
            {"name": "Director", "components": {"TimelinePlayer": {
                "signals": {"Ring": [{"target": "Bell", "call": "SetActive", "with": false}]},
                "timeline": {"$type": "Timeline", "tracks": [
                    {"$type": "CameraTrack", "clips": [{"duration": 2, "camera": "Crane"}]},
                    {"$type": "ActivationTrack", "target": "Lamp", "clips": [{"start": 0.5, "duration": 1}]},
                    {"$type": "AnimationTrack", "target": "Bell", "clips": [{"duration": 2, "clip": {"$type": "AnimationClip",
                        "channels": [{"property": "position", "keys": [[0, [0, 0, 0]], [2, [0, 2, 0]]]}]}}]},
                    {"$type": "SignalTrack", "clips": [{"start": 1.2, "signal": "Ring"}]}]}}}}])");
        Step();
    }

    static Vec3 View() { return Find("Screen").Position(); }
};

TEST_F(CinematicsTest, TheLatestCameraIsBlendedToUnlessOutranked) {
    EXPECT_EQ(View(), Vec3(0, 2, 0));
    Find("Close").SetActive(true);
    Run(0.25f);
    EXPECT_NEAR(View().x, 2, 0.25f);
    Run(0.3f);
    EXPECT_EQ(View().x, 4);
    // Close became active later and would stay in charge at equal priority. The higher number
    // brings the view back to Eyes.
    Find<VirtualCamera>("Eyes").SetPriority(11);
    Run(0.6f);
    EXPECT_EQ(View().x, 0);
}

TEST_F(CinematicsTest, TheHeadBobDipsAtItsRateAndRestsAtNoGain) {
    auto& noise = Find<NoiseChannel>("Eyes");
    noise.SetAmplitudeGain(1);
    int dips = 0;
    for (int frame = 0; frame < 170; ++frame) {
        // The sign is read before and after the step, so a dip counts once, on the frame where the
        // correction turns negative, however many frames it stays there.
        const bool wasLow = noise.PositionCorrection().y < 0;
        Step();
        dips += !wasLow && noise.PositionCorrection().y < 0;
        ASSERT_NEAR(View().y, 2 + noise.PositionCorrection().y, 1e-5f);
    }
    EXPECT_EQ(dips, 6);
    noise.SetAmplitudeGain(0);
    Run(0.1f);
    EXPECT_EQ(View(), Vec3(0, 2, 0));
}

TEST_F(CinematicsTest, AChaseCameraComesInFrontOfAWallAndEasesBackOutWhenItGoes) {
    LoadObjects(R"([
        {"name": "Car", "position": [20, 0, 0],
         "components": {"Rigidbody": {"isKinematic": true}, "BoxCollider": {"center": [0, 0.5, -1]}},
         "children": [{"name": "Pivot", "position": [0, 1, 0]}, {"name": "Ahead", "position": [0, 0, 2]},
                      {"name": "Chase", "position": [0, 1.5, -3], "components": {
                          "VirtualCamera": {"priority": 30, "lookAt": "Ahead", "blendTime": 0},
                          "CameraClearance": {"pivot": "Pivot", "radius": 0.2, "easeOutTime": 0.2}}}]},
        {"name": "Wall", "position": [20, 1, -2], "components": {"BoxCollider": {"size": [4, 4, 0.2]}}}])");
    Step();
    // On the line from the pivot to where it would be, as far as the wall lets it come; the car's own tail is no wall.
    const Vec3 wanted(20, 1.5f, -3);
    const Vec3 pivot(20, 1, 0);
    // The wall's near face lies at -2 + 0.1 = -1.9, and the radius of 0.2 keeps the camera that
    // much nearer to the car, at about -1.7.
    EXPECT_NEAR(View().z, -1.9f + 0.2f, 0.01f);
    // The cross product vanishes only when both directions from the pivot lie on one line, so the
    // camera was pulled in along its line and not just shifted in z.
    EXPECT_LT(glm::length(glm::cross(View() - pivot, wanted - pivot)), 1e-3f);
    EXPECT_LT(Angle(Find("Screen").Forward(), Find("Ahead").Position() - View()), 0.1f);

    Find("Wall").SetActive(false);
    Step();
    // After a single step the camera must still be well short of -3, which shows that moving out
    // is eased.
    EXPECT_GT(View().z, -2.3f);
    Run(1.5f);
    EXPECT_LT(glm::distance(View(), wanted), 0.01f);
    Find("Wall").SetActive(true);
    Step();
    // Coming in is not eased: one step has to be enough, or the wall would hide the car for some
    // frames.
    EXPECT_GT(View().z, -1.75f);
}

TEST_F(CinematicsTest, ASplineIsMeasuredByLength) {
    // The points lie at z = 0, 3 and 10, so half the length is z = 5, while half the point count
    // would give 3. The rail's own position adds x = 10.
    const SplinePoint middle = Find<Spline>("Rail").Evaluate(0.5f);
    EXPECT_LT(glm::distance(middle.position, Vec3(10, 0, 5)), 0.02f);
    EXPECT_LT(Angle(middle.tangent, Axis::Forward), 0.1f);
    // A position beyond 1 stays at the end of the spline.
    EXPECT_LT(glm::distance(Find<Spline>("Rail").Evaluate(1.3f).position, Vec3(10, 0, 10)), 0.001f);
}

TEST_F(CinematicsTest, ATimelineRunsItsTracksAndGivesEverythingBack) {
    auto& director = Find<TimelinePlayer>("Director");
    int stops = 0;
    director.OnStopped.Subscribe(this, [&] { ++stops; });

    director.Play();
    // At one second the dolly is halfway along the rail, Bell is halfway between its keys at y =
    // 1, and Lamp is inside its clip from 0.5 to 1.5. The signal at 1.2 has not been sent yet.
    Run(1);
    EXPECT_LT(glm::distance(View(), Vec3(10, 0, 5)), 0.2f);
    EXPECT_NEAR(Find("Bell").Position().y, 1, 0.05f);
    EXPECT_TRUE(Find("Lamp").IsActiveSelf());
    director.Stop();
    // A second stop must not raise OnStopped again.
    director.Stop();
    Step();
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(View(), Vec3(0, 2, 0));
    EXPECT_FALSE(Find("Lamp").IsActiveSelf());
    EXPECT_TRUE(Find("Bell").IsActiveSelf());

    director.Play();
    // Runs past the two-second clips, so the player stops by itself and the count reaches 2.
    Run(2.1f);
    EXPECT_EQ(stops, 2);
    // The signal has called SetActive(false) on Bell. Such a call is not taken back at the end,
    // unlike the state that the tracks themselves drive.
    EXPECT_FALSE(Find("Bell").IsActiveSelf());
}

} // namespace
} // namespace Engine::Testing
