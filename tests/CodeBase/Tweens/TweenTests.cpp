/*
 * Checks the easing curves as plain functions, then runs a move and a shake on scene objects in
 * stepped time. Both object tests disturb an animation halfway and look at where the object ends.
 */
#include "CodeBase/Tweens/Tween.h"
#include "Support/GameTest.h"

namespace CodeBase::Tweens {
namespace {

using TweenTest = Testing::GameTest;
using enum TweenType;

TEST(Easing, CurvesRunFromZeroToOneThroughKnownValues) {
    // Covers the values from 0 to EaseInOutCirc, so a curve declared after that one needs this
    // bound moved.
    for (int type = 0; type <= static_cast<int>(EaseInOutCirc); ++type) {
        EXPECT_NEAR(TweenEasing::Evaluate(0, TweenType(type)), 0, 1e-6) << type;
        EXPECT_NEAR(TweenEasing::Evaluate(1, TweenType(type)), 1, 1e-6) << type;
    }
    // For example, EaseOutQuad at 0.25 gives 1 - 0.75 * 0.75 = 0.4375.
    for (const auto& [type, t, value] : {std::tuple{EaseOutQuad, 0.25f, 0.4375f},
                                         {EaseInOutCubic, 0.75f, 0.9375f},
                                         {EaseInOutQuart, 0.25f, 0.03125f},
                                         {EaseInQuint, 0.5f, 0.03125f},
                                         {EaseInOutSine, 1 / 3.0f, 0.25f},
                                         {EaseOutExpo, 0.2f, 0.75f},
                                         {EaseOutCirc, 0.4f, 0.8f}})
        EXPECT_NEAR(TweenEasing::Evaluate(t, type), value, 1e-5) << EnumName(type);
}

TEST_F(TweenTest, AMaskedMoveLeavesTheOtherAxesToOthers) {
    SceneObject& lift = CreateSceneObject("Lift");
    const Task<> run = RunPositionTween(lift, {.to = {9, 2, 9}, .duration = 1, .mask = {Vector3Mask::Y}});
    Run(0.5f);
    EXPECT_NEAR(lift.LocalPosition().y, 1, 0.1);
    // Moved in mid-tween, x must stay at 3 although the target holds 9, since the mask leaves the
    // tween only y.
    lift.SetLocalPosition({3, 0, 0});
    Await(run);
    EXPECT_EQ(lift.LocalPosition(), Vec3(3, 2, 0));
}

TEST_F(TweenTest, OverlappingShakesLeaveTheObjectWhereItWas) {
    LoadObjects(
        R"([{"name": "Box", "position": [1, 2, 3], "components": {"ShakingDataComponent": {"duration": 0.5}}}])");
    Find<ShakingDataComponent>("Box").Shake();
    Run(0.2f);
    EXPECT_NE(Find("Box").Position(), Vec3(1, 2, 3));
    // The second shake starts 0.2 seconds into the first, from a displaced position. Taking that
    // as the place to return to would leave the box off its mark.
    Await(Find<ShakingDataComponent>("Box").Shake());
    EXPECT_EQ(Find("Box").Position(), Vec3(1, 2, 3));
}

} // namespace
} // namespace CodeBase::Tweens
