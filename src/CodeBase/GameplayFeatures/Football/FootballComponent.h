#pragma once

#include "CodeBase/GameplayFeatures/Football/Ball.h"
#include "Engine/Rendering/Effects.h"
#include "Engine/Scene/DesignerEvent.h"

namespace CodeBase::GameplayFeatures {

/// The pitch: its ball, target and aiming line. Kicks go along the world's +Z.
class FootballComponent : public Component {
public:
    static void Describe(Type<FootballComponent>& type);

    int Attempts() const { return attempts; }
    int Goals() const { return goalCount; }

    /// Puts the ball on its spot and moves the target.
    void Prepare();
    /// Shows the target and lets the ball score.
    void Play();
    void ShowTrajectory(float horizontalAngleDeg, float swipeYNormalized);
    /// Along the trajectory last shown.
    void KickBall();
    void Pause();
    void Hide();
    void HideGoalTransform() { goalTransform->SetActive(false); }

    Event<> OnGoal;
    Event<> OnMiss;

private:
    void OnCreate() override;
    void OnFixedUpdate() override;
    void Goal();
    void Miss();

    Ref<Ball> ball;
    Ref<SceneObject> ballPositionTransform;
    float kickForce = 5;
    int attempts = 5;
    int goalCount = 3;
    Vec2 widthRange;
    Vec2 heightRange;
    Ref<SceneObject> goalTransform;
    bool dynamicTarget = false;
    float customGravity = -9.81f;
    int trajectoryCount = 20;
    DesignerEvent kickEvent;
    DesignerEvent missEvent;
    DesignerEvent goalEvent;
    Ref<LineRenderer> trajectory;
    float minVerticalAngle = 10;
    float maxVerticalAngle = 45;

    Vec3 _velocity;
};

} // namespace CodeBase::GameplayFeatures
