#pragma once

#include "Engine/Assets/Mesh.h"

#include <string>
#include <vector>

namespace Engine {

enum class AlphaMode { Opaque, Mask, Blend };

/// The contents of a .glb file, in game space. Every index in it has been checked; -1 stands for none.
struct Model : Asset {
    static constexpr std::size_t MaxJoints = 64;

    struct Node {
        std::string name;
        Vec3 position{0};
        Quat rotation;
        Vec3 scale{1};
        int parent = -1;
        std::vector<int> children;
        int mesh = -1;
        int skin = -1;

        Json object;          ///< What the artist wants merged into the node's scene object, or null.
        std::string lightmap; ///< A picture's path.
        bool collision = false;
    };

    struct Skin {
        std::vector<int> joints; ///< Nodes.
        std::vector<Mat4> inverseBinds;
    };

    /// Colours are linear.
    struct Surface {
        std::string name;
        Vec4 baseColor{1};
        Vec3 emission{0};
        int baseImage = -1;
        int emissionImage = -1;
        AlphaMode alphaMode = AlphaMode::Opaque;
        bool doubleSided = false;
    };

    enum class Property { Position, Rotation, Scale, MorphWeights };

    struct Channel {
        int node = 0;
        Property property = Property::Position;
        bool stepped = false;     ///< Otherwise linear.
        std::vector<float> times; ///< Ascending, and never empty.
        /// For each time: x, y, z; x, y, z, w for a rotation; or one weight for each morph target of the node's mesh.
        std::vector<float> values;
    };

    struct Animation {
        std::string name;
        float length = 0;
        std::vector<Channel> channels;
    };

    std::vector<Node> nodes;
    std::vector<int> roots;
    std::vector<MeshData> meshes;
    std::vector<Skin> skins;
    std::vector<Surface> surfaces;
    std::vector<std::string> images; ///< As files, still encoded.
    std::vector<Animation> animations;

    static Owned<Model> Import(const AssetSource& source);
};

} // namespace Engine
