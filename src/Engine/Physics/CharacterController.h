#pragma once

#include "Engine/Physics/Collider.h"

namespace Engine {

/// An upright capsule that walks: it slides along walls, climbs slopes and steps, and stands still on them.
/// It enters triggers, passes through the colliders of its own object tree, and does not disturb rigid bodies.
/// To teleport it, set its object's position.
class CharacterController : public CapsuleCollider {
public:
    static void Describe(Type<CharacterController>& type);

    /// Moves the object as far as the world allows. Gravity is the caller's: include it in `motion`.
    void Move(Vec3 motion);

    /// Whether the last move ended on the ground.
    bool IsGrounded() const { return _isGrounded; }
    /// What the last move came to, per second.
    Vec3 Velocity() const { return _velocity; }

private:
    float slopeLimit = 45;
    float stepOffset = 0.3f;
    float skinWidth = 0.02f; ///< The gap kept around the capsule.

    bool _isGrounded = false;
    Vec3 _velocity;
};

} // namespace Engine
