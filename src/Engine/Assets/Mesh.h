#pragma once

#include "Engine/Assets/AssetStore.h"

#include <glm/gtc/type_precision.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

struct Model;

/// Triangles, whose front is the side from which their corners run clockwise. A list of vertex values is
/// as long as `positions`, or empty if it says so. Texture coordinates start at a picture's top left.
struct MeshData {
    /// A run of `indices` drawn with one material.
    struct Part {
        std::uint32_t first = 0;
        std::uint32_t count = 0;
        int surface = -1;
    };

    struct Morph {
        std::string name;
        std::vector<Vec3> offsets;
    };

    std::string name;
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;
    std::vector<Vec4> colors;        ///< Linear.
    std::vector<Vec2> lightmapUvs;   ///< May be empty.
    std::vector<glm::u8vec4> joints; ///< May be empty, together with `weights`.
    std::vector<Vec4> weights;
    std::vector<std::uint32_t> indices;
    std::vector<Part> parts;
    std::vector<Morph> morphs;
    Bounds bounds;

    void UpdateBounds();
};

/// The mesh of a model's node, "models/Door.glb#Leaf", or a plain shape written in place: {"shape": "Cube"}.
/// A cube, a sphere and a quad are one metre across; the quad's front is its -Z side.
class Mesh : public Asset {
public:
    const MeshData& Data() const { return *_data; }
    /// The model that it is part of, if any.
    const Ref<Model>& Source() const { return _model; }

    void Read(const Json& json, LoadContext& context) override;
    static Owned<Mesh> Import(const AssetSource& source);

    /// Lives as long as the asset does; unlike a reference to the asset, one to this does not keep it loaded.
    const Object& Token() const { return _token; }

private:
    Object _token;
    Ref<Model> _model;
    MeshData _shape;
    const MeshData* _data = &_shape;
};

} // namespace Engine
