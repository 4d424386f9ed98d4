#pragma once

#include "Engine/Physics/Collider.h"

// A component that implements one of these hears of the contacts of the colliders on its own object, and, beside a
// `Rigidbody`, of all that body's colliders. Calls are made after each fixed step; a listener may destroy, move or
// switch off anything. Colliders of one body never meet each other.

namespace Engine {

/// Both sides are told when a trigger overlaps another collider (a trigger too), provided that one of the two is a
/// `CharacterController` or has a `Rigidbody`, which may be kinematic. A collider that is switched off leaves;
/// one that is destroyed goes without a call.
class ITriggerListener : public virtual Interface {
public:
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
};

struct Collision {
    Ref<Collider> collider; ///< The other one.
    Vec3 point;
    Vec3 normal; ///< Points away from the other collider.
};

/// Both sides are told when a body that is not kinematic begins to touch a solid collider.
class ICollisionListener : public virtual Interface {
public:
    virtual void OnCollisionEnter(const Collision& collision) = 0;
};

} // namespace Engine
