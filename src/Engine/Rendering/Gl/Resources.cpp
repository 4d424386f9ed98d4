/*
 * Holds the card's side of meshes, batches, textures and render targets, and draws ranges of
 * indices. A mesh goes through fixed stages: its triangles are grouped into clusters, then its
 * vertices are renumbered to follow the new triangle order, and only then is it sent. Later
 * uploads of morphed positions or smooth normals must pass through that same order. Binding a
 * layout, texture or framebuffer changes OpenGL's global state, which the calls after it rely on.
 */
#include "Engine/Rendering/Gl/Resources.h"

#include "Engine/Rendering/Lighting.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstddef>
#include <limits>

namespace Engine::Gl {
namespace {

// What the constructor sends once and leaves alone. Positions have their own buffer, so that a
// change of morph weights sends nothing else.
struct Vertex {
    Pixel tint;
    Vec2 uv;
    Vec2 lightmapUv;
    Vec3 normal;
    glm::u8vec4 joints;
    Vec4 weights;
};

using Triangle = std::array<std::uint32_t, 3>;

// A Name cannot be copied, so the braces build it in place in the caller's member.
Name NewBuffer() {
    return {glGenBuffers, glDeleteBuffers};
}

// Leaves the buffer bound, which Declare depends on. An index buffer is recorded in the current
// vertex array, so the right layout must be bound before it is uploaded.
template <class T>
void Upload(GLenum kind, const Name& buffer, const std::vector<T>& data, GLenum usage = GL_STATIC_DRAW) {
    glBindBuffer(kind, buffer);
    glBufferData(kind, static_cast<GLsizeiptr>(data.size() * sizeof(T)), data.data(), usage);
}

void Declare(Attribute attribute, int width, GLenum type, GLsizei stride, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    // Only tints are normalised: a byte of 255 reaches the shader as 1.0, while a joint number of
    // 7 has to arrive as 7.0 to pick a bone.
    glVertexAttribPointer(attribute, width, type, attribute == Tint, stride, reinterpret_cast<void*>(offset)); // NOLINT
}

// Needs at least one triangle. Starting from a real corner keeps the origin out of the box.
Bounds BoundsOf(const MeshData& mesh, std::span<const Triangle> triangles) {
    Bounds bounds{mesh.positions[triangles[0][0]], mesh.positions[triangles[0][0]]};
    for (const Triangle& triangle : triangles)
        for (const std::uint32_t index : triangle)
            bounds.Include(mesh.positions[index]);
    return bounds;
}

/// Reorders triangles by halving their box until each half is small enough to be a cluster. A group of clusters
/// is made on the way, at a size where testing each of its clusters would cost more than it saves when the group
/// is out of sight.
void Split(const MeshData& mesh, std::span<Triangle> triangles, std::uint32_t first, MeshBuffers::Clusters& clusters,
           bool inGroup = false) {
    constexpr std::size_t MaxTriangles = 24;
    constexpr std::size_t MaxGroupTriangles = 96;
    if (triangles.empty())
        return;
    // Three times the true centre. It is only compared with others of its kind, so the division
    // can be left out.
    const auto centre = [&](const Triangle& t) {
        return mesh.positions[t[0]] + mesh.positions[t[1]] + mesh.positions[t[2]];
    };
    // The first box on the way down with at most 96 triangles opens the group, and `inGroup` stops
    // its halves from opening more. For example, 200 triangles are halved to 100 and then 50,
    // which opens a group; that is halved to 25 and then to clusters of 12 and 13, so the group
    // has four clusters.
    const bool startsGroup = !inGroup && triangles.size() <= MaxGroupTriangles;
    if (startsGroup)
        clusters.groups.push_back({clusters.clusters.size(), 0, BoundsOf(mesh, triangles)});
    if (triangles.size() <= MaxTriangles) {
        std::ranges::sort(triangles); // Neighbours share vertices, which the card then transforms once.
        // `first` and the count are in indices, not triangles, as DrawTriangles takes them.
        clusters.clusters.push_back(
            {first, static_cast<std::uint32_t>(triangles.size() * 3), BoundsOf(mesh, triangles)});
    } else {
        Bounds centres{centre(triangles[0]), centre(triangles[0])};
        for (const Triangle& triangle : triangles)
            centres.Include(centre(triangle));
        const Vec3 size = centres.Size();
        // The longest side of the box is cut; on a tie x goes before y, and y before z.
        const int axis = size.x >= std::max(size.y, size.z) ? 0 : size.y >= size.z ? 1 : 2;
        const auto half = static_cast<std::uint32_t>(triangles.size() / 2);
        // Puts the lower half in front without a full sort. The cut is by count and not by
        // position, so both halves shrink and the recursion ends even when all centres coincide.
        std::ranges::nth_element(triangles, triangles.begin() + half, {},
                                 [&](const Triangle& t) { return centre(t)[axis]; });
        Split(mesh, triangles.first(half), first, clusters, inGroup || startsGroup);
        Split(mesh, triangles.subspan(half), first + half * 3, clusters, inGroup || startsGroup);
    }
    // The end is known only after the recursion. The last group is still this one, since nothing
    // below it could open another.
    if (startsGroup)
        clusters.groups.back().end = clusters.clusters.size();
}

std::vector<Visibility::Triangle> FindOccluders(const MeshData& mesh, const MeshData::Part& part) {
    constexpr float MinArea = 0.12f;
    std::vector<Visibility::Triangle> occluders;
    for (std::uint32_t i = part.first; i < part.first + part.count; i += 3) {
        const auto corner = [&](std::uint32_t which) { return mesh.positions[mesh.indices[i + which]]; };
        // Half the length of the cross product is the triangle's area, in the mesh's own units. A
        // right triangle with legs of 0.5 and 0.5 has 0.125 and is kept; one with 0.4 and 0.5 has
        // 0.1 and is not.
        if (glm::length(glm::cross(corner(1) - corner(0), corner(2) - corner(0))) / 2 >= MinArea)
            occluders.push_back({corner(0), corner(1), corner(2)});
    }
    return occluders;
}

/// The vertices in the order in which the triangles first use them, and those that none uses after them.
std::vector<std::uint32_t> OrderOfUse(std::vector<Triangle>& triangles, std::size_t vertexCount) {
    constexpr auto Unused = std::numeric_limits<std::uint32_t>::max();
    std::vector<std::uint32_t> newIndex(vertexCount, Unused);
    std::vector<std::uint32_t> order;
    order.reserve(vertexCount);
    // Rewrites the indices in place while it collects the order. Triangles (7, 2, 5) and (5, 2, 9)
    // become (0, 1, 2) and (2, 1, 3), and the order begins 7, 2, 5, 9.
    for (Triangle& triangle : triangles)
        for (std::uint32_t& index : triangle) {
            if (newIndex[index] == Unused) {
                newIndex[index] = static_cast<std::uint32_t>(order.size());
                order.push_back(index);
            }
            index = newIndex[index];
        }
    // Keeps the order a complete permutation: Reordered looks up an entry for each vertex, used or
    // not.
    for (std::uint32_t vertex = 0; vertex < vertexCount; ++vertex)
        if (newIndex[vertex] == Unused)
            order.push_back(vertex);
    return order;
}

/// A lightmap as the shader wants it: half of the light, encoded for the screen.
Bitmap EncodeLightmap(Bitmap bitmap) {
    // A channel has only 256 possible values, so the costly power is taken once for each of them
    // and not for each pixel. The fragment shader doubles the result again, which leaves room for
    // encoded light up to 2.
    std::array<std::uint8_t, 256> table{};
    for (std::size_t i = 0; i < table.size(); ++i)
        table[i] = Pixel::From({Encode(Vec3(DecodeLight(static_cast<std::uint8_t>(i)))).x / 2}).r;
    for (Pixel& pixel : bitmap.pixels)
        pixel = {table[pixel.r], table[pixel.g], table[pixel.b], 255};
    return bitmap;
}

// Acts on the texture bound to the active unit.
void SetSampling(GLint minifying, GLint wrap) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minifying);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

void SendPixels(const Bitmap& bitmap, int level = 0) {
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, bitmap.size.x, bitmap.size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.pixels.data());
}

} // namespace

// Keeps a reference to the mesh, which Bind and AddSmoothNormals read later, so the mesh must
// outlive this object.
MeshBuffers::MeshBuffers(const MeshData& mesh)
    : _mesh(mesh), _layout(glGenVertexArrays, glDeleteVertexArrays), _indices(NewBuffer()), _positions(NewBuffer()),
      _attributes(NewBuffer()), _smoothNormals(NewBuffer()) {
    std::vector<Triangle> triangles(mesh.indices.size() / 3);
    for (std::size_t i = 0; i < mesh.indices.size(); ++i)
        triangles[i / 3][i % 3] = mesh.indices[i];
    // Each part is split within its own range, so the parts' index ranges stay valid. An empty
    // part still gets an entry, which keeps ClustersOf in step with the part numbers.
    for (const MeshData::Part& part : mesh.parts)
        Split(mesh, std::span(triangles).subspan(part.first / 3, part.count / 3), part.first, _clusters.emplace_back());
    for (const MeshData::Part& part : mesh.parts)
        _occluders.push_back(FindOccluders(mesh, part));
    // Must follow the splitting, which settles the triangle order and reads positions by the
    // mesh's indices. From here on the triangles hold the card's indices and fit `vertices`, not
    // `mesh.positions`.
    _order = OrderOfUse(triangles, mesh.positions.size());

    std::vector<Vertex> vertices(mesh.positions.size());
    for (std::size_t at = 0; at < vertices.size(); ++at) {
        const std::uint32_t i = _order[at];
        // Alpha is coverage rather than light, so it is sent without encoding.
        const Vec3 tint = Encode(mesh.colors[i]);
        vertices[at] = {Pixel::From({tint.r, tint.g, tint.b, mesh.colors[i].a}),
                        mesh.uvs[i],
                        mesh.lightmapUvs.empty() ? Vec2(0) : mesh.lightmapUvs[i],
                        mesh.normals[i],
                        mesh.joints.empty() ? glm::u8vec4(0) : mesh.joints[i],
                        mesh.weights.empty() ? Vec4(1, 0, 0, 0) : mesh.weights[i]};
    }

    // Compares the tints as stored, so colours that round to the same bytes count as one.
    for (const Triangle& triangle : triangles)
        _hasFlatTints = _hasFlatTints && vertices[triangle[0]].tint == vertices[triangle[1]].tint &&
                        vertices[triangle[0]].tint == vertices[triangle[2]].tint;

    // The layout comes first because it records the index buffer and the attributes. Each Declare
    // then takes the buffer that the Upload before it left bound.
    glBindVertexArray(_layout);
    Upload(GL_ELEMENT_ARRAY_BUFFER, _indices, triangles);
    Upload(GL_ARRAY_BUFFER, _positions, Reordered(mesh.positions));
    Declare(Position, 3, GL_FLOAT, sizeof(Vec3), 0);
    Upload(GL_ARRAY_BUFFER, _attributes, vertices);
    Declare(Tint, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, tint));
    Declare(Uv, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    Declare(LightmapUv, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, lightmapUv));
    Declare(Normal, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, normal));
    Declare(Joints, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, joints));
    Declare(Weights, 4, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, weights));
}

void MeshBuffers::Bind(const std::vector<float>& morphWeights) {
    glBindVertexArray(_layout);
    // The stored weights start empty, which matches the unmorphed shape that the constructor sent.
    if (morphWeights == _morphWeights)
        return;
    _morphWeights = morphWeights;
    // Starts from the mesh's own positions each time, so that morphs do not pile up. A position of
    // 1.0 with an offset of 0.4 at weight 0.5 gives 1.2, however often the weights change.
    std::vector<Vec3> positions = _mesh.positions;
    for (std::size_t morph = 0; morph < morphWeights.size(); ++morph)
        for (std::size_t i = 0; morphWeights[morph] != 0 && i < positions.size(); ++i)
            positions[i] += _mesh.morphs[morph].offsets[i] * morphWeights[morph];
    Upload(GL_ARRAY_BUFFER, _positions, Reordered(positions), GL_DYNAMIC_DRAW);
}

void MeshBuffers::AddSmoothNormals() {
    if (std::exchange(_hasSmoothNormals, true))
        return;
    // Vertices split at a sharp edge have exactly equal positions, so they find the same sum.
    // Three corners of a cube with normals along x, y and z all get (1, 1, 1). The sums keep their
    // length, because the vertex shader divides it out.
    std::map<std::array<float, 3>, Vec3> sums;
    const auto sumAt = [&](Vec3 position) -> Vec3& { return sums[{position.x, position.y, position.z}]; };
    for (std::size_t i = 0; i < _mesh.positions.size(); ++i)
        sumAt(_mesh.positions[i]) += _mesh.normals[i];
    std::vector<Vec3> normals(_mesh.positions.size());
    std::ranges::transform(_mesh.positions, normals.begin(), sumAt);
    Upload(GL_ARRAY_BUFFER, _smoothNormals, Reordered(normals));
    Declare(SmoothNormal, 3, GL_FLOAT, sizeof(Vec3), 0);
}

BatchBuffers::BatchBuffers()
    : _layout(glGenVertexArrays, glDeleteVertexArrays), _indices(NewBuffer()), _vertices(NewBuffer()) {
    using BatchVertex = TriangleBatch::Vertex;
    // The attributes remember the buffer's name and not its contents, so they are declared once,
    // while it is still empty, and Bind only replaces the data.
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    Declare(Position, 3, GL_FLOAT, sizeof(BatchVertex), offsetof(BatchVertex, position));
    Declare(Uv, 2, GL_FLOAT, sizeof(BatchVertex), offsetof(BatchVertex, uv));
    Declare(Tint, 4, GL_UNSIGNED_BYTE, sizeof(BatchVertex), offsetof(BatchVertex, color));
}

void BatchBuffers::Bind(const TriangleBatch& batch) {
    // Must come before the indices are sent, or they would be attached to whichever layout was
    // current.
    glBindVertexArray(_layout);
    Upload(GL_ELEMENT_ARRAY_BUFFER, _indices, batch.Indices(), GL_STREAM_DRAW);
    Upload(GL_ARRAY_BUFFER, _vertices, batch.Vertices(), GL_STREAM_DRAW);
}

TextureObject::TextureObject() : _name(glGenTextures, glDeleteTextures) {}

void TextureObject::Bind(const Texture& texture, TextureUnit unit, int quality) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, _name);
    // A lightmap's charts are one texel apart, so smaller copies of it would bleed.
    const bool mipmaps = texture.mipmaps && unit != LightmapUnit && !texture.Pixels().pixels.empty();
    // Stores the new revision and compares the old one in a single step.
    if (std::exchange(_revision, texture.Revision()) != texture.Revision()) {
        // One pixel stands in for an empty picture, so that the texture is complete and can be
        // sampled.
        if (texture.Pixels().pixels.empty())
            SendPixels(Bitmap(Vec2Int(1)));
        else if (unit == LightmapUnit)
            SendPixels(EncodeLightmap(texture.Pixels()));
        else
            SendPixels(texture.Pixels());
        // The smaller copies are made here, to the pixels that the card would make: a software renderer first builds a
        // program for each kind of texture, which took a tenth of a second.
        if (mipmaps) {
            const std::vector<Bitmap> copies = texture.TakeMipmaps();
            // Level 0 is the full picture, so the first copy is level 1.
            for (std::size_t level = 0; level < copies.size(); ++level)
                SendPixels(copies[level], static_cast<int>(level) + 1);
        }
    }
    // The quality starts at -1, so the first Bind with a real level sets the filter. Levels 0 and
    // 1 take the nearest smaller copy; from 2 on, two copies are blended.
    if (std::exchange(_quality, quality) != quality) {
        const GLint betweenLevels = quality >= 2 ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST;
        SetSampling(mipmaps ? betweenLevels : GL_LINEAR, texture.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
}

Target::Target(Vec2Int size, int samples)
    : _size(size), _samples(samples), _picture(glGenTextures, glDeleteTextures),
      _pictureFrame(glGenFramebuffers, glDeleteFramebuffers), _color(glGenRenderbuffers, glDeleteRenderbuffers),
      _depth(glGenRenderbuffers, glDeleteRenderbuffers), _sampledFrame(glGenFramebuffers, glDeleteFramebuffers) {
    const auto attach = [&](const Name& buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    BindPicture(BaseUnit);
    // This storage cannot be resized, so another size needs another Target.
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    SetSampling(GL_LINEAR, GL_CLAMP_TO_EDGE);
    glBindFramebuffer(GL_FRAMEBUFFER, _pictureFrame);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _picture, 0);
    if (samples > 0) {
        glBindFramebuffer(GL_FRAMEBUFFER, _sampledFrame);
        attach(_color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    }
    // Depth joins whichever framebuffer was bound last: the multisampled one if there are samples,
    // otherwise the picture's. Begin makes the same choice.
    attach(_depth, GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
}

void Target::Begin() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _samples > 0 ? _sampledFrame : _pictureFrame);
    glViewport(0, 0, _size.x, _size.y);
}

void Target::End() const {
    if (_samples == 0)
        return;
    // Begin bound its framebuffer for reading as well, so only the drawing side changes here and
    // the samples are resolved into the picture. Binding another framebuffer for reading in
    // between would break this.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _pictureFrame);
    glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void Target::BindPicture(TextureUnit unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, _picture);
}

// Reads the resolved picture, so End has to come first when there are samples. Framebuffer 0 is
// the screen, and the picture is stretched if the sizes differ.
void Target::CopyToScreen(Vec2Int screenSize) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _pictureFrame);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, screenSize.x, screenSize.y, GL_COLOR_BUFFER_BIT, GL_LINEAR);
}

Bitmap Target::Read() const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _pictureFrame);
    Bitmap bitmap = ReadPixels(_size);
    // Lets a later ReadPixels read from the screen again.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    return bitmap;
}

Bitmap ReadPixels(Vec2Int size) {
    Bitmap bitmap(size);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    return bitmap;
}

// Draws from the index buffer of the current layout. OpenGL wants the start in bytes, so a `first`
// of 36 becomes 144.
void DrawTriangles(std::uint32_t first, std::uint32_t count) {
    if (count > 0)
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(first * sizeof first)); // NOLINT
}

} // namespace Engine::Gl
