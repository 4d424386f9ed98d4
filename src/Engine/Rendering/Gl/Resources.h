#pragma once

#include "Engine/Assets/Mesh.h"
#include "Engine/Rendering/Gl/Shaders.h"
#include "Engine/Rendering/TriangleBatch.h"
#include "Engine/Rendering/Visibility.h"

// The graphics card's copies of assets.

namespace Engine::Gl {

/// The name of an OpenGL object, which goes with it.
class Name {
public:
    using Generate = void (*)(int, unsigned*);
    using Delete = void (*)(int, const unsigned*);

    Name(Generate generate, Delete release) : _release(release) { generate(1, &_id); }
    Name(const Name&) = delete;
    ~Name() { _release(1, &_id); }

    operator unsigned() const { return _id; }

private:
    unsigned _id = 0;
    Delete _release;
};

class MeshBuffers {
public:
    /// Triangles that lie close together, and so are seen or hidden together.
    struct Cluster {
        std::uint32_t first;
        std::uint32_t count;
        Bounds bounds;
    };
    /// Neighbouring clusters, tested together first.
    struct Group {
        std::size_t begin, end;
        Bounds bounds;
    };
    /// A part's clusters in the order of their triangles, and the groups that cover them.
    struct Clusters {
        std::vector<Cluster> clusters;
        std::vector<Group> groups;
    };

    explicit MeshBuffers(const MeshData& mesh);

    /// Makes the mesh current, in the shape that the morph weights give it.
    void Bind(const std::vector<float>& morphWeights);
    /// Outlines need normals that do not split at sharp edges. Call it while the mesh is current.
    void AddSmoothNormals();
    const Clusters& ClustersOf(std::size_t part) const { return _clusters[part]; }
    /// Whether each triangle's corners have one colour.
    bool HasFlatTints() const { return _hasFlatTints; }
    /// The triangles that are large enough to hide much.
    const std::vector<Visibility::Triangle>& OccludersOf(std::size_t part) const { return _occluders[part]; }

private:
    /// In the order of the card's copy.
    template <class T>
    std::vector<T> Reordered(const std::vector<T>& data) const {
        std::vector<T> reordered(data.size());
        for (std::size_t i = 0; i < data.size(); ++i)
            reordered[i] = data[_order[i]];
        return reordered;
    }

    const MeshData& _mesh;
    /// The mesh's vertex for each of the card's: they are sent in the order in which the triangles use them, so that
    /// a cluster's corners lie together and the card transforms few that it does not draw.
    std::vector<std::uint32_t> _order;
    std::vector<std::vector<Visibility::Triangle>> _occluders;
    Name _layout, _indices, _positions, _attributes, _smoothNormals;
    std::vector<Clusters> _clusters;
    std::vector<float> _morphWeights;
    bool _hasSmoothNormals = false;
    bool _hasFlatTints = true;
};

/// Streams a batch's triangles to the card.
class BatchBuffers {
public:
    BatchBuffers();
    void Bind(const TriangleBatch& batch);

private:
    Name _layout, _indices, _vertices;
};

class TextureObject {
public:
    TextureObject();
    /// Sends the pixels if they have changed. The quality level picks the filter.
    void Bind(const Texture& texture, TextureUnit unit, int quality);

private:
    Name _name;
    unsigned _revision = 0;
    int _quality = -1;
};

/// Something to draw into, whose picture is a texture.
class Target {
public:
    Target(Vec2Int size, int samples);

    bool Is(Vec2Int size, int samples) const { return _size == size && _samples == samples; }
    void Begin() const;
    void End() const;
    void BindPicture(TextureUnit unit) const;
    void CopyToScreen(Vec2Int screenSize) const;
    Bitmap Read() const;

private:
    Vec2Int _size;
    int _samples;
    Name _picture, _pictureFrame, _color, _depth, _sampledFrame;
};

/// The pixels of the current framebuffer, in its own order of rows.
Bitmap ReadPixels(Vec2Int size);
void DrawTriangles(std::uint32_t first, std::uint32_t count);

} // namespace Engine::Gl
