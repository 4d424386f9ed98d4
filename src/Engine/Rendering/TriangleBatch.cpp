/*
 * Collects triangles in one vertex list and one index list, split into runs that share a texture
 * and a clip. Quads and rectangles all end in Add, while Append copies another batch's runs.
 */
#include "Engine/Rendering/TriangleBatch.h"

namespace Engine {

void TriangleBatch::Clear() {
    _vertices.clear();
    _indices.clear();
    _runs.clear();
    // The clip goes too, so it must be set again after clearing.
    _clip.reset();
}

void TriangleBatch::Add(const Ref<Texture>& texture, std::span<const Vertex> vertices,
                        std::span<const std::uint32_t> indices) {
    // Only the last run can be extended, because drawing order must hold: textures A, B, A make
    // three runs.
    if (_runs.empty() || _runs.back().texture != texture || _runs.back().clip != _clip)
        _runs.push_back({texture, _clip, static_cast<std::uint32_t>(_indices.size())});
    _runs.back().count += static_cast<std::uint32_t>(indices.size());
    // Must come before the vertices are inserted: with 4 already there, indices 0, 1, 2 become 4,
    // 5, 6.
    for (const std::uint32_t index : indices)
        _indices.push_back(static_cast<std::uint32_t>(_vertices.size()) + index);
    _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
}

void TriangleBatch::AddQuad(const Ref<Texture>& texture, const std::array<Vertex, 4>& corners) {
    static constexpr std::array<std::uint32_t, 6> Indices{0, 1, 2, 0, 2, 3};
    Add(texture, corners, Indices);
}

void TriangleBatch::AddRect(const Ref<Texture>& texture, const Rect& area, Color color, const Rect& uv) {
    const Pixel tint = Pixel::From(color);
    // The area's lower edge takes the larger v, since texture coordinates start at the top.
    AddQuad(texture, {{{{area.min, 0}, {uv.min.x, uv.max.y}, tint},
                       {{area.min.x, area.max.y, 0}, uv.min, tint},
                       {{area.max, 0}, {uv.max.x, uv.min.y}, tint},
                       {{area.max.x, area.min.y, 0}, uv.max, tint}}});
}

void TriangleBatch::Append(const TriangleBatch& other) {
    const auto base = static_cast<std::uint32_t>(_vertices.size());
    for (const Run& run : other._runs) {
        if (_runs.empty() || _runs.back().texture != run.texture || _runs.back().clip != _clip)
            _runs.push_back({run.texture, _clip, static_cast<std::uint32_t>(_indices.size())});
        _runs.back().count += run.count;
        for (std::uint32_t i = run.first; i < run.first + run.count; ++i)
            _indices.push_back(base + other._indices[i]);
    }
    _vertices.insert(_vertices.end(), other._vertices.begin(), other._vertices.end());
}

} // namespace Engine
