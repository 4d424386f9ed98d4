/*
 * Turns steering and throttle into wheel torque, grip, brakes and engine sound for a car built on
 * wheel colliders. Each Drive call decides anew whether the car drifts, and that flag then changes
 * steering, rear grip and yaw damping. Late in the frame the visible wheels are placed where
 * physics has put the colliders. A separate trigger reports when an object tagged as a car enters
 * it.
 */
#include "CodeBase/GameplayFeatures/CarControl/CarComponent.h"

namespace CodeBase::GameplayFeatures {
namespace {

// A drift needs all three of these limits exceeded at once.
constexpr float DriftSteer = 0.6f;
constexpr float DriftThrottle = 0.2f;
constexpr float DriftSpeed = 5;
constexpr float IdleThrottle = 0.01f;
constexpr float IdleBrake = 0.3f;
constexpr float PitchSmooth = 5;

} // namespace

void CarComponent::Describe(Type<CarComponent>& type) {
    type.Base<Component>()
        .Field("rb", &CarComponent::rb)
        .Field("audioSource", &CarComponent::audioSource)
        .Field("maxVolume", &CarComponent::maxVolume)
        .Field("volumeSmooth", &CarComponent::volumeSmooth)
        .Field("idlePitch", &CarComponent::idlePitch)
        .Field("maxPitch", &CarComponent::maxPitch)
        .Field("frontLeft", &CarComponent::frontLeft)
        .Field("frontRight", &CarComponent::frontRight)
        .Field("rearLeft", &CarComponent::rearLeft)
        .Field("rearRight", &CarComponent::rearRight)
        .Field("frontLeftVisual", &CarComponent::frontLeftVisual)
        .Field("frontRightVisual", &CarComponent::frontRightVisual)
        .Field("rearLeftVisual", &CarComponent::rearLeftVisual)
        .Field("rearRightVisual", &CarComponent::rearRightVisual)
        .Field("motorTorque", &CarComponent::motorTorque)
        .Field("maxSteerAngle", &CarComponent::maxSteerAngle)
        .Field("brakeTorque", &CarComponent::brakeTorque)
        .Field("maxSpeed", &CarComponent::maxSpeed)
        .Field("yawStabilization", &CarComponent::yawStabilization)
        .Field("driftYawMultiplier", &CarComponent::driftYawMultiplier)
        .Field("normalSideFriction", &CarComponent::normalSideFriction)
        .Field("driftSideFriction", &CarComponent::driftSideFriction)
        .Field("driftSteerMultiplier", &CarComponent::driftSteerMultiplier)
        .Method("ResetPosition", &CarComponent::ResetPosition);
}

void CarComponent::OnCreate() {
    _startPosition = rb->Position();
    _startRotation = rb->Rotation();
}

void CarComponent::OnLateUpdate() {
    const auto show = [](const WheelCollider& wheel, SceneObject& visual) {
        const auto [position, rotation] = wheel.WorldPose();
        visual.SetPositionAndRotation(position, rotation);
    };
    show(*frontLeft, *frontLeftVisual);
    show(*frontRight, *frontRightVisual);
    show(*rearLeft, *rearLeftVisual);
    show(*rearRight, *rearRightVisual);
}

void CarComponent::ResetPosition() {
    rb->SetPosition(_startPosition);
    rb->SetRotation(_startRotation);
}

// The value replaces the last one, so a brake set from outside lasts only until the next Drive. A
// share of 0.3 with the default torque of 3000 gives 900 on each wheel.
void CarComponent::Brake(float share) {
    for (const Ref<WheelCollider>& wheel : {frontLeft, frontRight, rearLeft, rearRight})
        wheel->SetBrakeTorque(brakeTorque * share);
}

void CarComponent::Drive(Vec2 input, float deltaTime) {
    const float steer = input.x;
    const float throttle = input.y;
    // The flag still holds the previous call's result here. Full steering gives 30 degrees by
    // default, or 30 * 1.3 = 39 in a drift.
    for (const Ref<WheelCollider>& wheel : {frontLeft, frontRight})
        wheel->SetSteerAngle(maxSteerAngle * steer * (_isDrifting ? driftSteerMultiplier : 1));

    // Steering counts to either side, throttle only forwards: -0.7 and 0.3 at speed 6 is a drift,
    // but with throttle -0.3 it is not. The speed includes sideways motion.
    _isDrifting = std::abs(steer) > DriftSteer && throttle > DriftThrottle && glm::length(rb->Velocity()) > DriftSpeed;
    for (const Ref<WheelCollider>& wheel : {rearLeft, rearRight}) {
        wheel->SetMotorTorque(motorTorque * throttle);
        // Less sideways grip at the rear lets the tail slide out while the front wheels keep
        // theirs.
        wheel->SetSidewaysStiffness(_isDrifting ? driftSideFriction : normalSideFriction);
    }
    // With the throttle released the car slows gently instead of rolling on; any real throttle,
    // forward or reverse, frees the brakes.
    Brake(std::abs(throttle) < IdleThrottle ? IdleBrake : 0);
    LimitSpeed();

    const float damping = yawStabilization * (_isDrifting ? driftYawMultiplier : 1);
    // The torque opposes the current turn in proportion to its rate. At a yaw rate of 2 the
    // defaults give -8, but only -3.2 in a drift, so the car can swing round more freely.
    rb->AddTorque(Axis::Up * (-rb->AngularVelocity().y * damping), ForceMode::Acceleration);
    if (audioSource)
        UpdateEngineSound(std::abs(throttle), deltaTime);
}

void CarComponent::LimitSpeed() {
    const Vec3 forward = rb->Rotation() * Axis::Forward;
    // Only the forward part is cut: at 7 forwards with a limit of 5, 2 is taken off along the
    // car's nose, while sliding and falling speed stay. In reverse the dot product is negative, so
    // no limit applies.
    if (const float excess = glm::dot(rb->Velocity(), forward) - maxSpeed; excess > 0)
        rb->SetVelocity(rb->Velocity() - forward * excess);
}

void CarComponent::UpdateEngineSound(float throttle, float deltaTime) {
    const float speed = Clamp01(glm::length(rb->Velocity()) / maxSpeed);
    // The louder of the two wins, so the engine is heard both when coasting fast and when revving
    // at a standstill.
    const float volume = maxVolume * std::max(0.7f * speed, 0.5f * throttle);
    const float pitch = Lerp(idlePitch, maxPitch, std::max(throttle, speed));
    // At smoothing 5 and a 0.02 s frame, a tenth of the remaining gap is closed.
    audioSource->SetVolume(Lerp(audioSource->Volume(), volume, volumeSmooth * deltaTime));
    audioSource->SetPitch(Lerp(audioSource->Pitch(), pitch, PitchSmooth * deltaTime));
}

void CarTrigger::Describe(Type<CarTrigger>& type) {
    type.Base<Component>().Field("onCarDetected", &CarTrigger::onCarDetected);
}

void CarTrigger::OnTriggerEnter(Collider& other) {
    if (other.Owner().Tag() != "Car")
        return;
    // Listeners set up in the scene run before those subscribed in code, such as the graph's entry
    // node.
    onCarDetected();
    OnCarDetected();
}

} // namespace CodeBase::GameplayFeatures
