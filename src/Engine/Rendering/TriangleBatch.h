#pragma once

#include "Engine/Rendering/Texture.h"

#include <array>
#include <optional>
#include <span>
#include <vector>

namespace Engine {

/// Unlit, blended, two-sided triangles, drawn in the order in which they were added.
/// Show them on the screen with `Graphics::DrawOverlay`, or in the world with a `BatchRenderer`.
class TriangleBatch {
public:
    struct Vertex {
        Vec3 position;
        Vec2 uv;
        Pixel color{255, 255, 255, 255};
    };

    /// Triangles that can be drawn in one call.
    struct Run {
        Ref<Texture> texture;
        std::optional<Rect> clip;
        std::uint32_t first = 0;
        std::uint32_t count = 0;
    };

    void Clear();
    bool IsEmpty() const { return _indices.empty(); }
    /// Cuts what is added from now on to a rectangle of screen pixels. It has no effect in the world.
    void SetClip(std::optional<Rect> clip) { _clip = clip; }

    /// `indices` count from the first of these vertices. Without a texture the colours are drawn plain.
    void Add(const Ref<Texture>& texture, std::span<const Vertex> vertices, std::span<const std::uint32_t> indices);
    /// The corners in order around the quad.
    void AddQuad(const Ref<Texture>& texture, const std::array<Vertex, 4>& corners);
    /// An upright picture in the XY plane; `uv` is the part of the texture, from its top left.
    void AddRect(const Ref<Texture>& texture, const Rect& area, Color color, const Rect& uv = {{0, 0}, {1, 1}});
    /// The other batch's triangles as if they were added here, cut to this batch's clip.
    void Append(const TriangleBatch& other);

    const std::vector<Vertex>& Vertices() const { return _vertices; }
    const std::vector<std::uint32_t>& Indices() const { return _indices; }
    const std::vector<Run>& Runs() const { return _runs; }

private:
    std::vector<Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<Run> _runs;
    std::optional<Rect> _clip;
};

} // namespace Engine
