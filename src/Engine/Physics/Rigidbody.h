#pragma once

#include "Engine/Scene/SceneObject.h"

#include <memory>
#include <optional>

namespace Engine {

struct BodyProxy;

/// `Force` and `Acceleration` act for the length of the frame or fixed step in which they are added.
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

/// Moves its object under gravity, forces and contacts, in the shape of the solid box, sphere and capsule colliders
/// at and below it. A kinematic body is moved by its object instead. Setting the object's pose teleports the body.
class Rigidbody : public Component {
public:
    static void Describe(Type<Rigidbody>& type);

    Rigidbody();
    ~Rigidbody() override;

    float Mass() const { return mass; }
    void SetKinematic(bool value);

    /// The simulated pose. The object is drawn up to one fixed step behind it.
    Vec3 Position() const;
    Quat Rotation() const;
    void SetPosition(Vec3 value) { Owner().SetPosition(value); }
    void SetRotation(Quat value) { Owner().SetRotation(value); }

    Vec3 Velocity() const;
    void SetVelocity(Vec3 value);
    /// In radians a second.
    Vec3 AngularVelocity() const;
    void SetAngularVelocity(Vec3 value);

    // In world space. A kinematic body takes no notice.
    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);

private:
    friend class PhysicsWorld;
    friend class WheelCollider;
    friend struct BodyProxy;

    void OnEnable() override;
    void OnDisable() override;
    void RefreshColliders();

    float mass = 1;
    bool isKinematic = false;
    bool useGravity = true;
    bool continuous = false; ///< For a small, fast body, which would otherwise pass through thin things.
    float drag = 0;
    float angularDrag = 0.05f;
    std::optional<Vec3> centerOfMass; ///< The middle of the colliders unless given.

    std::unique_ptr<BodyProxy> _proxy;
};

} // namespace Engine
