#pragma once

#include "Engine/Scene/SceneObject.h"

namespace Engine {

struct BodyProxy;

/// A sprung wheel that carries the `Rigidbody` above it. Its object marks the wheel's centre with the spring fully
/// compressed; the wheel hangs up to `suspensionDistance` below that, and rolls along the body's +Z.
class WheelCollider : public Component {
public:
    struct Pose {
        Vec3 position;
        Quat rotation;
    };

    static void Describe(Type<WheelCollider>& type);

    /// Torques are in newton metres.
    void SetMotorTorque(float value) { _motorTorque = value; }
    void SetBrakeTorque(float value) { brakeTorque = value; }
    /// Positive turns right.
    void SetSteerAngle(float degrees) { _steerAngle = degrees; }
    /// The greatest sideways force, as a multiple of the load on the wheel.
    void SetSidewaysStiffness(float value) { sidewaysStiffness = value; }

    bool IsGrounded() const { return _isGrounded; }
    /// Where to draw the wheel.
    Pose WorldPose() const;

private:
    friend struct BodyProxy;

    /// Applies one fixed step of the suspension and the tyres of a body's wheels.
    static void Simulate(BodyProxy& body, const RefList<WheelCollider>& wheels);
    void OnEnable() override;
    void OnDisable() override;

    float radius = 0.3f;
    float suspensionDistance = 0.2f;
    float spring = 30000;
    float damper = 3000;
    float forwardStiffness = 1.5f;
    float sidewaysStiffness = 1.2f;
    float brakeTorque = 0;

    float _motorTorque = 0;
    float _steerAngle = 0;
    float _extension = 0;
    float _roll = 0;
    bool _isGrounded = false;
};

} // namespace Engine
