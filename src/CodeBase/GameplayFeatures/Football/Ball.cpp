/*
 * Returns the ball to its spot and reports a goal or a miss when it enters a marked zone.
 */
#include "CodeBase/GameplayFeatures/Football/Ball.h"

namespace CodeBase::GameplayFeatures {

void FootballBallTrigger::Describe(Type<FootballBallTrigger>& type) {
    type.Base<Component>().Field("isGoal", &FootballBallTrigger::isGoal);
}

void Ball::Describe(Type<Ball>& type) {
    type.Base<Component>().Field("rb", &Ball::rb);
}

void Ball::ResetBall() {
    // Before OnCreate has stored a home, the ball stays where it stands.
    Owner().SetPositionAndRotation(_home.value_or(Owner().Position()), Quat());
    rb->SetKinematic(false);
    rb->SetVelocity({});
    rb->SetAngularVelocity({});
}

void Ball::OnTriggerEnter(Collider& other) {
    const Ref<FootballBallTrigger> zone = other.Owner().GetComponent<FootballBallTrigger>();
    // Only a zone uses up the count; other triggers leave it armed.
    if (zone && std::exchange(_isCounting, false))
        (zone->IsGoal() ? OnGoal : OnMiss)();
}

} // namespace CodeBase::GameplayFeatures
