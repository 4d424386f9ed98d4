#pragma once

// What Bullet knows of each component. For this module's .cpp files only.

#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Physics/WheelCollider.h"

#include <btBulletDynamicsCommon.h>

namespace Engine {

inline btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}
inline btTransform ToBullet(Vec3 position, Quat q) {
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(position));
}
inline Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline Quat FromBullet(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}

/// Bullet rounds a shape's edges by its margin, and its default is far too much for small props.
inline constexpr float ShapeMargin = 0.002f;

struct ColliderProxy {
    explicit ColliderProxy(Collider& owner) : collider(owner) {}

    Collider& collider;
    /// Orders colliders by age, so that no result depends on addresses.
    unsigned id = 0;
    std::shared_ptr<btCollisionShape> shape;
    Vec3 shapeScale;
    btCollisionObject object;
    btDbvtNode* leaf = nullptr; ///< In the query tree, while the collider is on.
    Layer layer;
    Ref<Rigidbody> body;
    /// Set while it is a part of a simulated body: its pose within that body.
    std::optional<btTransform> poseInBody;
    bool isObstacle = false; ///< In the simulation, as something that bodies cannot move.
    bool isCharacter = false;
    bool isStale = false;
    bool isStirred = false; ///< Changed since triggers were last checked.

    bool Moves() const { return body || isCharacter; }
};

struct BodyProxy {
    explicit BodyProxy(Rigidbody& owner);

    bool IsSimulated() const { return rigidbody.IsActiveAndEnabled() && !rigidbody.isKinematic; }
    /// Takes the shape of the given colliders. The body must be out of the simulation.
    void Assemble(const std::vector<ColliderProxy*>& colliders);
    /// Teleports the body if somebody else has moved its object.
    void FollowObject();
    void BeforeStep();
    /// Puts the object that far from the pose before the last step to the pose after it.
    void Show(float progress);
    /// The pose of the body's object; Bullet's own is that of the centre of mass.
    btTransform Pose() const;

    Rigidbody& rigidbody;
    std::unique_ptr<btCompoundShape> compound;
    std::vector<std::shared_ptr<btCollisionShape>> shapes;
    RefList<Collider> parts;
    RefList<WheelCollider> wheels;
    btRigidBody body;
    btVector3 centerOfMass{0, 0, 0};
    btTransform previous = btTransform::getIdentity();
    std::optional<Mat4> shown;
    bool needsAssembly = true;
};

} // namespace Engine
