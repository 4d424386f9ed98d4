/*
 * Carries out one attempt on the pitch: places ball and target, draws the aiming line, and
 * launches the ball with the velocity that the line was drawn for. The ball's reports are passed
 * on to the game system first and to the designer's events after. Prepare, Play, ShowTrajectory
 * and KickBall are meant to follow one another, since the last uses what the one before it stored.
 */
#include "CodeBase/GameplayFeatures/Football/FootballComponent.h"

namespace CodeBase::GameplayFeatures {
namespace {

// Seconds between two points of the line; 20 points reach 1.9 seconds ahead.
constexpr float TrajectoryStep = 0.1f;

} // namespace

void FootballComponent::Describe(Type<FootballComponent>& type) {
    using Self = FootballComponent;
    type.Base<Component>()
        .Field("ball", &Self::ball)
        .Field("ballPositionTransform", &Self::ballPositionTransform)
        .Field("kickForce", &Self::kickForce)
        .Field("attempts", &Self::attempts)
        .Field("goalCount", &Self::goalCount)
        .Field("widthRange", &Self::widthRange)
        .Field("heightRange", &Self::heightRange)
        .Field("goalTransform", &Self::goalTransform)
        .Field("dynamicTarget", &Self::dynamicTarget)
        .Field("customGravity", &Self::customGravity)
        .Field("trajectoryCount", &Self::trajectoryCount)
        .Field("kickEvent", &Self::kickEvent)
        .Field("missEvent", &Self::missEvent)
        .Field("goalEvent", &Self::goalEvent)
        .Field("trajectory", &Self::trajectory)
        .Field("minVerticalAngle", &Self::minVerticalAngle)
        .Field("maxVerticalAngle", &Self::maxVerticalAngle);
}

void FootballComponent::OnCreate() {
    ball->OnGoal.Subscribe(this, &FootballComponent::Goal);
    ball->OnMiss.Subscribe(this, &FootballComponent::Miss);
    Hide();
}

// Applied as an acceleration, the pull doesn't depend on the ball's mass. ShowTrajectory reckons
// with the same value and no other force.
void FootballComponent::OnFixedUpdate() {
    ball->Body().AddForce(Axis::Up * customGravity, ForceMode::Acceleration);
}

void FootballComponent::Prepare() {
    // All points are gathered on the ball's spot, so the last attempt's curve doesn't show before
    // the player aims.
    trajectory->SetPositions(std::vector(trajectoryCount, ballPositionTransform->Position()));
    trajectory->SetEnabled(true);
    if (dynamicTarget)
        goalTransform->SetLocalPosition({Random::Range(widthRange.x, widthRange.y),
                                         Random::Range(heightRange.x, heightRange.y),
                                         goalTransform->LocalPosition().z});
    ball->Owner().SetActive(true);
    ball->ResetBall();
}

void FootballComponent::Play() {
    // From here on the first zone touched counts.
    ball->StartGame();
    goalTransform->SetActive(true);
}

void FootballComponent::ShowTrajectory(float horizontalAngleDeg, float swipeYNormalized) {
    // With angles of 10 and 45, a swipe of 0.5 gives 27.5 degrees.
    const float elevation = Lerp(minVerticalAngle, maxVerticalAngle, swipeYNormalized);
    // The pitch is negated because a positive turn about x tips +Z downwards.
    _velocity = FromEuler({-elevation, horizontalAngleDeg, 0}) * Axis::Forward * kickForce;
    std::vector<Vec3> points;
    for (int i = 0; i < trajectoryCount; ++i) {
        const float time = TrajectoryStep * static_cast<float>(i);
        // Straight flight plus the fall: at 1 second, a gravity of -9.81 puts the point about 4.9
        // below the straight line.
        points.push_back(ball->Body().Position() + _velocity * time + Axis::Up * (customGravity * time * time / 2));
    }
    trajectory->SetPositions(std::move(points));
}

void FootballComponent::KickBall() {
    trajectory->SetEnabled(false);
    // VelocityChange ignores mass, so a resting ball leaves just as drawn. Taking the velocity
    // clears it, so another kick without aiming adds nothing.
    ball->Body().AddForce(std::exchange(_velocity, {}), ForceMode::VelocityChange);
    kickEvent();
}

void FootballComponent::Pause() {
    trajectory->SetEnabled(false);
    ball->StopGame();
}

void FootballComponent::Hide() {
    trajectory->SetEnabled(false);
    ball->ResetBall();
    ball->Owner().SetActive(false);
    HideGoalTransform();
}

void FootballComponent::Goal() {
    OnGoal();
    goalEvent();
}

void FootballComponent::Miss() {
    OnMiss();
    missEvent();
}

} // namespace CodeBase::GameplayFeatures
