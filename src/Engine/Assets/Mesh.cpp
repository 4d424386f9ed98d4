/*
 * Gives a mesh its vertex data from one of two sources: a shape built here from flat squares, or a
 * mesh inside a loaded model. Readers go through `_data`, which points at the mesh's own `_shape`
 * until `Import` points it into the model. The `_model` reference then keeps that data alive.
 */
#include "Engine/Assets/Mesh.h"

#include "Engine/Assets/Model.h"

namespace Engine {
namespace {

enum class Shape { Quad, Cube, Sphere };

/// Adds a square of `cells` by `cells` quads that faces `normal`, `depth` away from the origin.
void AddFace(MeshData& mesh, Vec3 normal, float depth, std::uint32_t cells) {
    // The up direction must not be parallel to the view direction, so faces that look up or down
    // use another axis.
    const Quat turn = LookRotation(-normal, normal.y == 0 ? Axis::Up : Axis::Forward);
    for (std::uint32_t row = 0; row <= cells; ++row) {
        for (std::uint32_t column = 0; column <= cells; ++column) {
            const auto here = static_cast<std::uint32_t>(mesh.positions.size());
            // Vertices lie row by row, `cells + 1` to a row, so this one may not exist yet. With
            // one cell the indices are 0, 1, 3 and 0, 3, 2, clockwise from the front.
            const std::uint32_t below = here + cells + 1;
            const Vec2 uv = Vec2(column, row) / static_cast<float>(cells);
            mesh.positions.push_back(turn * Vec3(uv.x - 0.5f, 0.5f - uv.y, -depth));
            mesh.normals.push_back(normal);
            mesh.uvs.push_back(uv);
            if (row < cells && column < cells)
                mesh.indices.insert(mesh.indices.end(), {here, here + 1, below + 1, here, below + 1, below});
        }
    }
}

MeshData MakeShape(Shape shape) {
    MeshData mesh;
    if (shape == Shape::Quad)
        AddFace(mesh, -Axis::Forward, 0, 1);
    else
        for (const Vec3& axis : {Axis::Right, Axis::Up, Axis::Forward})
            for (const Vec3& normal : {axis, -axis})
                AddFace(mesh, normal, 0.5f, shape == Shape::Sphere ? 5 : 1);
    // A sphere is a cube of 5 by 5 cells a face whose vertices are moved to a radius of 0.5. The
    // normal comes first, as the new position is made from it.
    for (std::size_t i = 0; shape == Shape::Sphere && i < mesh.positions.size(); ++i) {
        mesh.normals[i] = Normalized(mesh.positions[i]);
        mesh.positions[i] = mesh.normals[i] / 2.0f;
    }
    mesh.colors.resize(mesh.positions.size(), Vec4(1));
    mesh.parts = {{0, static_cast<std::uint32_t>(mesh.indices.size())}};
    mesh.UpdateBounds();
    return mesh;
}

} // namespace

void MeshData::UpdateBounds() {
    // Bounds grow from the first vertex, so the origin is not included by accident.
    bounds = positions.empty() ? Bounds{} : Bounds{positions.front(), positions.front()};
    for (const Vec3& position : positions)
        bounds.Include(position);
}

void Mesh::Read(const Json& json, LoadContext&) {
    json.AllowOnly({"$type", "shape"});
    _shape = MakeShape(ReadValue<Shape>(json.At("shape")));
}

Owned<Mesh> Mesh::Import(const AssetSource& source) {
    auto mesh = MakeOwned<Mesh>();
    mesh->_model = Subsystem<AssetStore>().Load<Model>(source.file);
    for (const Model::Node& node : mesh->_model->nodes) {
        // The part names a node, not a mesh, and an empty part takes the first node that has a
        // mesh.
        if (node.mesh >= 0 && (node.name == source.part || source.part.empty())) {
            // This points into the model's list, so `meshes` must not change after the import.
            mesh->_data = &mesh->_model->meshes[node.mesh];
            return mesh;
        }
    }
    throw Error("the model has no such mesh");
}

} // namespace Engine
