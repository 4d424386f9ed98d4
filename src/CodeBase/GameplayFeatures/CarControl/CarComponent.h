#pragma once

#include "CodeBase/Utility/Common.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Physics/Contacts.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Physics/WheelCollider.h"
#include "Engine/Scene/DesignerEvent.h"

namespace CodeBase::GameplayFeatures {

/// A small car with rear-wheel drive: its parts, its tuning and how it answers the controls.
class CarComponent : public Component {
public:
    static void Describe(Type<CarComponent>& type);

    /// One frame of driving; `input` is the steering (x) and the throttle (y).
    void Drive(Vec2 input, float deltaTime);
    /// Sets all four brakes to that share of their full torque.
    void Brake(float share);
    /// Puts it back where it was created.
    void ResetPosition();

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    void LimitSpeed();
    void UpdateEngineSound(float throttle, float deltaTime);

    Ref<Rigidbody> rb;
    Ref<AudioSource> audioSource;
    float maxVolume = 1;
    float volumeSmooth = 5;
    float idlePitch = 0.7f;
    float maxPitch = 1.6f;
    Ref<WheelCollider> frontLeft, frontRight, rearLeft, rearRight;
    Ref<SceneObject> frontLeftVisual, frontRightVisual, rearLeftVisual, rearRightVisual;
    float motorTorque = 1500;
    float maxSteerAngle = 30;
    float brakeTorque = 3000;
    float maxSpeed = 5;
    float yawStabilization = 4;
    float driftYawMultiplier = 0.4f;
    float normalSideFriction = 1.2f;
    float driftSideFriction = 0.5f;
    float driftSteerMultiplier = 1.3f;

    Vec3 _startPosition;
    Quat _startRotation;
    bool _isDrifting = false;
};

/// A trigger that notices a collider tagged "Car".
class CarTrigger : public Component, public virtual ITriggerListener {
public:
    static void Describe(Type<CarTrigger>& type);

    Event<> OnCarDetected;

private:
    void OnTriggerEnter(Collider& other) override;

    DesignerEvent onCarDetected;
};

} // namespace CodeBase::GameplayFeatures
