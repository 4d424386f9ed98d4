#pragma once

#include "Engine/Scene/SceneObject.h"

#include <memory>
#include <optional>
#include <vector>

class btCollisionShape;

namespace Engine {

class Collider;
class Rigidbody;
struct ColliderProxy;

struct RaycastHit {
    Ref<Collider> collider;
    Vec3 point;
    Vec3 normal;
    float distance = 0;
    Vec2 textureCoord; ///< Only a mesh collider gives one.
};

/// A solid or a trigger that follows its object. It belongs to the nearest `Rigidbody` at or above that object.
class Collider : public Component {
public:
    static void Describe(Type<Collider>& type);

    Collider();
    ~Collider() override;

    bool IsTrigger() const { return isTrigger; }
    void SetTrigger(bool value);
    Ref<Rigidbody> AttachedRigidbody() const;

    Bounds WorldBounds() const;
    /// Where the ray enters this collider. A ray that starts inside does not hit it.
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance);
    /// The surface in world space, three corners to a triangle. A round shape gives the box around it.
    virtual std::vector<Vec3> Triangles() const;

protected:
    // A shape is described around its centre, in metres: the object's scale is already applied.

    virtual Vec3 LocalCenter() const { return {}; }
    virtual Bounds ShapeBounds() const = 0;
    virtual std::shared_ptr<btCollisionShape> MakeShape() const = 0;
    /// Fills in the distance, the normal and the texture coordinate.
    virtual std::optional<RaycastHit> Intersect(const Ray& localRay, float maxDistance) const = 0;

    /// The object's scale, without signs and never quite zero.
    Vec3 Scale() const;
    Mat4 ShapeToWorld() const;
    void Reshape();
    ColliderProxy& Proxy() const { return *_proxy; }

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;

private:
    friend class PhysicsWorld;

    bool isTrigger = false;
    float friction = 0.6f;
    float bounciness = 0;

    std::unique_ptr<ColliderProxy> _proxy;
};

/// Its four edges along Y may be rounded, as a toy's bumper, so that what it meets at a corner glances off.
class BoxCollider : public Collider {
public:
    static void Describe(Type<BoxCollider>& type);

    Vec3 Center() const { return center; }
    Vec3 Size() const { return size; }
    void SetBox(Vec3 newCenter, Vec3 newSize);

private:
    Vec3 LocalCenter() const override { return center; }
    Bounds ShapeBounds() const override;
    std::shared_ptr<btCollisionShape> MakeShape() const override;
    std::optional<RaycastHit> Intersect(const Ray& localRay, float maxDistance) const override;
    /// In metres, and at most half the box's width or length.
    float CornerRadius() const;

    Vec3 center{0};
    Vec3 size{1};
    float cornerRadius = 0;
};

class SphereCollider : public Collider {
public:
    static void Describe(Type<SphereCollider>& type);

    float Radius() const { return radius; }
    void SetRadius(float value);

private:
    Vec3 LocalCenter() const override { return center; }
    Bounds ShapeBounds() const override;
    std::shared_ptr<btCollisionShape> MakeShape() const override;
    std::optional<RaycastHit> Intersect(const Ray& localRay, float maxDistance) const override;

    Vec3 center{0};
    float radius = 0.5f;
};

/// Stands along the object's Y axis. Its height includes both caps.
class CapsuleCollider : public Collider {
public:
    static void Describe(Type<CapsuleCollider>& type);

    Vec3 Center() const { return center; }
    float Radius() const { return radius; }
    float Height() const { return height; }
    void SetCenter(Vec3 value);
    void SetRadius(float value);
    void SetHeight(float value);

protected:
    Bounds ShapeBounds() const override;

private:
    Vec3 LocalCenter() const override { return center; }
    std::shared_ptr<btCollisionShape> MakeShape() const override;
    std::optional<RaycastHit> Intersect(const Ray& localRay, float maxDistance) const override;

    Vec3 center{0};
    float radius = 0.5f;
    float height = 2;
};

} // namespace Engine
