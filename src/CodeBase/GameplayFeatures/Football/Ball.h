#pragma once

#include "CodeBase/Utility/Common.h"
#include "Engine/Physics/Contacts.h"
#include "Engine/Physics/Rigidbody.h"

namespace CodeBase::GameplayFeatures {

/// Marks a trigger as a goal zone or a miss zone.
class FootballBallTrigger : public Component {
public:
    static void Describe(Type<FootballBallTrigger>& type);

    bool IsGoal() const { return isGoal; }

private:
    bool isGoal = false;
};

/// Reports the first zone that it reaches after each `StartGame`.
class Ball : public Component, public virtual ITriggerListener {
public:
    static void Describe(Type<Ball>& type);

    Rigidbody& Body() const { return *rb; }
    /// Puts it back, at rest, where it was created.
    void ResetBall();
    void StartGame() { _isCounting = true; }
    void StopGame() { _isCounting = false; }

    Event<> OnGoal;
    Event<> OnMiss;

private:
    void OnCreate() override { _home = Owner().Position(); }
    void OnTriggerEnter(Collider& other) override;

    Ref<Rigidbody> rb;

    std::optional<Vec3> _home;
    bool _isCounting = false;
};

} // namespace CodeBase::GameplayFeatures
