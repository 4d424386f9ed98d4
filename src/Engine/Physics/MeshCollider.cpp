/*
 * Builds a collider from the triangles of a mesh, once as a Bullet shape for contacts and once as
 * a direct ray test that also yields the texture coordinate. Both work in the collider's local
 * space with the world scale multiplied into the corners, so the shape has to be made again when
 * the scale changes, as PhysicsWorld does.
 */
#include "Engine/Physics/MeshCollider.h"

#include "Engine/Physics/Proxies.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/intersect.hpp>

namespace Engine {

void MeshCollider::Describe(Type<MeshCollider>& type) {
    // The other methods read the mesh without a test and rely on this check.
    type.Base<Collider>().Field("mesh", &MeshCollider::mesh).Check([](const MeshCollider& collider) {
        if (!collider.mesh || collider.mesh->Data().indices.empty())
            throw Error("A mesh collider needs a mesh with triangles");
    });
}

std::vector<Vec3> MeshCollider::Triangles() const {
    // Three entries in a row make one triangle, in world space.
    std::vector<Vec3> triangles;
    for (const std::uint32_t index : mesh->Data().indices)
        triangles.push_back(Owner().TransformPoint(mesh->Data().positions[index]));
    return triangles;
}

Bounds MeshCollider::ShapeBounds() const {
    return mesh->Data().bounds.Transformed(glm::scale(Mat4(1), Owner().WorldScale()));
}

std::shared_ptr<btCollisionShape> MeshCollider::MakeShape() const {
    // The Bullet shape points into the triangle list, so the two live together, and the member
    // order destroys the shape first.
    struct Parts {
        btTriangleMesh triangles;
        std::optional<btBvhTriangleMeshShape> shape;
    };
    const auto parts = std::make_shared<Parts>();
    const MeshData& data = mesh->Data();
    const Vec3 scale = Owner().WorldScale();
    const auto corner = [&](std::size_t i) { return ToBullet(data.positions[data.indices[i]] * scale); };
    // An incomplete triangle at the end is ignored: 7 indices give two triangles.
    for (std::size_t i = 0; i + 2 < data.indices.size(); i += 3)
        parts->triangles.addTriangle(corner(i), corner(i + 1), corner(i + 2));
    // The returned pointer addresses the shape but shares ownership of the whole of Parts.
    return {parts, &parts->shape.emplace(&parts->triangles, true)};
}

std::optional<RaycastHit> MeshCollider::Intersect(const Ray& localRay, float maxDistance) const {
    const MeshData& data = mesh->Data();
    const Vec3 scale = Owner().WorldScale();
    std::optional<RaycastHit> nearest;
    for (std::size_t i = 0; i + 2 < data.indices.size(); i += 3) {
        const std::uint32_t first = data.indices[i], second = data.indices[i + 1], third = data.indices[i + 2];
        const Vec3 a = data.positions[first] * scale, b = data.positions[second] * scale,
                   c = data.positions[third] * scale;
        Vec2 weights;
        float distance = 0;
        if (!glm::intersectRayTriangle(localRay.origin, localRay.direction, a, b, c, weights, distance) ||
            distance < 0 || distance > maxDistance)
            continue;
        // Shrinking the range makes later triangles compete with the nearest hit so far.
        maxDistance = distance;
        const Vec3 normal = glm::normalize(glm::cross(b - a, c - a));
        // The normal is turned against the ray, so a hit from behind gets one that faces the
        // viewer. Weights of (0.5, 0.25) leave 0.25 for the first corner.
        nearest = RaycastHit{.normal = glm::faceforward(normal, localRay.direction, normal),
                             .distance = distance,
                             .textureCoord = data.uvs[first] * (1 - weights.x - weights.y) +
                                             data.uvs[second] * weights.x + data.uvs[third] * weights.y};
    }
    return nearest;
}

} // namespace Engine
