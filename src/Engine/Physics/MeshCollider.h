#pragma once

#include "Engine/Assets/Mesh.h"
#include "Engine/Physics/Collider.h"

namespace Engine {

/// The triangles of a mesh, solid from both sides. Rays that hit it learn the texture coordinate.
/// It can be scenery, a trigger or a part of a kinematic body, but gives a moving body no shape.
class MeshCollider : public Collider {
public:
    static void Describe(Type<MeshCollider>& type);

    std::vector<Vec3> Triangles() const override;

private:
    Bounds ShapeBounds() const override;
    std::shared_ptr<btCollisionShape> MakeShape() const override;
    std::optional<RaycastHit> Intersect(const Ray& localRay, float maxDistance) const override;

    Ref<Mesh> mesh;
};

} // namespace Engine
