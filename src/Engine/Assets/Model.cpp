/*
 * Converts a binary glTF file into a `Model`, checking its indices, sizes and numbers as it goes
 * and throwing an `Error` at the first fault. Lists keep the file's order, so the file's indices
 * stay valid in the model. Meshes and skins are read before the nodes are linked, because linking
 * checks them against each other, and animations come last since they look up nodes and meshes.
 * The change of handedness touches vertices, triangle order, poses, bind matrices and animation
 * keys, which must all agree.
 */
#include "Engine/Assets/Model.h"

#include <glm/gtc/type_ptr.hpp>
#include <tiny_gltf.h>

#include <algorithm>
#include <cstring>
#include <numeric>
#include <set>

namespace Engine {
namespace {

using File = tinygltf::Model;

/// glTF is right-handed; negating X brings it into game space.
constexpr Vec3 Mirror{-1, 1, 1};
// The limit at which a walk up the parents is taken for a cycle; a node may have up to 127
// ancestors.
constexpr int MaxDepth = 128;

void Require(bool condition, const char* fault) {
    if (!condition)
        throw Error(fault);
}

// For references that must exist: glTF's -1 for "none" fails here like any other bad index.
template <class List>
auto& Pick(List& list, int index, const char* what) {
    if (index < 0 || static_cast<std::size_t>(index) >= list.size())
        throw Error("there is no {} {}", what, index);
    return list[index];
}

// Lets -1 through as "none" and checks any other value, so later code need only compare with -1.
template <class List>
int OptionalIndex(const List& list, int index, const char* what) {
    if (index != -1)
        Pick(list, index, what);
    return index;
}

// The result points into the buffers of `file`, which must outlive it.
std::string_view ViewBytes(const File& file, int index) {
    const auto& view = Pick(file.bufferViews, index, "buffer view");
    const auto& data = Pick(file.buffers, view.buffer, "buffer").data;
    // The length is compared with what remains after the offset, because the sum of the two could
    // wrap around. The first test keeps that subtraction from wrapping.
    Require(view.byteOffset <= data.size() && view.byteLength <= data.size() - view.byteOffset,
            "a buffer view reaches beyond its buffer");
    return {reinterpret_cast<const char*>(data.data()) + view.byteOffset, view.byteLength};
}

template <class Stored>
std::vector<float> ReadStored(const File& file, const tinygltf::Accessor& accessor, std::size_t width) {
    // This also checks the view's index, which the next lines use directly.
    const std::string_view bytes = ViewBytes(file, accessor.bufferView);
    const std::size_t size = width * sizeof(Stored);
    // A stride of 0 means tightly packed, so three floats then advance by their own 12 bytes.
    const std::size_t stride = std::max(file.bufferViews[accessor.bufferView].byteStride, size);
    // An empty accessor is refused, as `count - 1` would wrap; callers rely on getting at least
    // one value. The last element needs only its own size: three of 12 bytes at a stride of 16
    // need 2 * 16 + 12 = 44 bytes.
    Require(accessor.count > 0 && accessor.count <= bytes.size() && accessor.byteOffset <= bytes.size() &&
                accessor.byteOffset + (accessor.count - 1) * stride + size <= bytes.size(),
            "an accessor reaches beyond its buffer view");
    // Normalized integers are scaled so that their largest value becomes 1: a byte of 51 gives 51
    // / 255 = 0.2. Others, such as joint numbers and indices, keep their value.
    const float scale = std::is_integral_v<Stored> && accessor.normalized
                            ? 1 / static_cast<float>(std::numeric_limits<Stored>::max())
                            : 1;
    std::vector<float> values(accessor.count * width);
    for (std::size_t i = 0; i < values.size(); ++i) {
        Stored stored;
        // Copied bytewise, since the data need not be aligned for `Stored`. With a width of 3 and
        // a stride of 16, float 4 is component 1 of element 1, at byte 16 + 4 = 20.
        std::memcpy(&stored, &bytes[accessor.byteOffset + i / width * stride + i % width * sizeof stored],
                    sizeof stored);
        values[i] = static_cast<float>(stored) * scale;
        Require(std::isfinite(values[i]), "a number is not finite");
    }
    return values;
}

// Every number of the file's accessors comes through here as a float, vertex indices included.
// `width` is the number of components in an element, 16 for a matrix.
std::vector<float> ReadFloats(const File& file, int index, int width) {
    const auto& accessor = Pick(file.accessors, index, "accessor");
    Require(!accessor.sparse.isSparse, "sparse accessors are not supported");
    Require(tinygltf::GetNumComponentsInType(accessor.type) == width, "an accessor is of the wrong type");
    switch (accessor.componentType) {
    case TINYGLTF_COMPONENT_TYPE_FLOAT:
        return ReadStored<float>(file, accessor, width);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
        return ReadStored<std::uint8_t>(file, accessor, width);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
        return ReadStored<std::uint16_t>(file, accessor, width);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
        return ReadStored<std::uint32_t>(file, accessor, width);
    // Signed integers end up here too.
    default:
        throw Error("an accessor's component type is not supported");
    }
}

/// Adds `count` values of an attribute to `list`; `fallback` fills in whatever the file leaves out.
template <glm::length_t N>
void AppendAttribute(const File& file, const std::map<std::string, int>& attributes, const char* name,
                     std::size_t count, glm::vec<N, float> fallback, std::vector<glm::vec<N, float>>& list) {
    const std::size_t first = list.size();
    // The fallback is written first, so it remains wherever the file gives nothing, be it a whole
    // attribute or only a fourth component.
    list.resize(first + count, fallback);
    const auto found = attributes.find(name);
    if (found == attributes.end())
        return;
    // A four-part attribute may be stored with three, as colors often are. Only three floats are
    // then copied and the fourth keeps its fallback, so a color gets an alpha of 1.
    const int width = N == 4 && Pick(file.accessors, found->second, "accessor").type == TINYGLTF_TYPE_VEC3 ? 3 : N;
    const std::vector<float> values = ReadFloats(file, found->second, width);
    Require(values.size() == count * width, "the attributes of a mesh differ in length");
    for (std::size_t i = 0; i < count; ++i)
        std::copy_n(&values[i * width], width, glm::value_ptr(list[first + i]));
}

void AppendPrimitive(const File& file, const tinygltf::Primitive& primitive, MeshData& mesh,
                     std::vector<Vec4>& joints) {
    const auto& attributes = primitive.attributes;
    Require(primitive.mode == TINYGLTF_MODE_TRIANGLES && attributes.contains("POSITION"), "a mesh is not of triangles");
    // `ReadMesh` made the morphs from the first primitive, and the others must match for the
    // offsets to line up with the vertices.
    Require(primitive.targets.size() == mesh.morphs.size(), "the parts of a mesh differ in their morph targets");
    // Taken before anything is appended: a primitive's indices count from its own first vertex and
    // are moved by this amount below.
    const std::size_t base = mesh.positions.size();
    const std::size_t count = ReadFloats(file, attributes.at("POSITION"), 3).size() / 3;
    AppendAttribute(file, attributes, "POSITION", count, Vec3(0), mesh.positions);
    AppendAttribute(file, attributes, "NORMAL", count, Axis::Up, mesh.normals);
    AppendAttribute(file, attributes, "TEXCOORD_0", count, Vec2(0), mesh.uvs);
    AppendAttribute(file, attributes, "TEXCOORD_1", count, Vec2(0), mesh.lightmapUvs);
    AppendAttribute(file, attributes, "COLOR_0", count, Vec4(1), mesh.colors);
    AppendAttribute(file, attributes, "JOINTS_0", count, Vec4(0), joints);
    // With the joint fallback of 0, a vertex without skin data follows the first joint fully.
    AppendAttribute(file, attributes, "WEIGHTS_0", count, Vec4(1, 0, 0, 0), mesh.weights);
    for (std::size_t i = 0; i < mesh.morphs.size(); ++i)
        AppendAttribute(file, primitive.targets[i], "POSITION", count, Vec3(0), mesh.morphs[i].offsets);

    // A primitive without indices uses its vertices in order, so they are numbered 0, 1, 2 and so
    // on.
    std::vector<float> indices(count);
    std::iota(indices.begin(), indices.end(), 0.0f);
    if (primitive.indices != -1)
        indices = ReadFloats(file, primitive.indices, 1);
    Require(indices.size() % 3 == 0, "a mesh ends in the middle of a triangle");
    // The part must be recorded before its indices are added, since the current size is where it
    // starts.
    mesh.parts.push_back({static_cast<std::uint32_t>(mesh.indices.size()), static_cast<std::uint32_t>(indices.size()),
                          OptionalIndex(file.materials, primitive.material, "material")});
    for (std::size_t i = 0; i < indices.size(); ++i) {
        // Within a triangle the offsets 0, 1, 2 become 0, 2, 1, so the corners a, b, c are stored
        // as a, c, b.
        const float index = indices[i - i % 3 + (3 - i % 3) % 3]; // Mirroring turns triangles over.
        // Checked before `base` is added, or an index too large could reach another primitive's
        // vertices.
        Require(index >= 0 && index < static_cast<float>(count), "an index lies beyond the vertices");
        mesh.indices.push_back(static_cast<std::uint32_t>(base + static_cast<std::size_t>(index)));
    }
}

MeshData ReadMesh(const File& file, const tinygltf::Mesh& source) {
    Require(!source.primitives.empty(), "a mesh is empty");
    MeshData mesh{.name = source.name};
    const tinygltf::Value none;
    // Names of morph targets are an optional extra; a target without one is called by its number,
    // "0" for the first.
    const auto& names = source.extras.Has("targetNames") ? source.extras.Get("targetNames") : none;
    for (std::size_t i = 0; i < source.primitives.front().targets.size(); ++i)
        mesh.morphs.push_back(
            {i < names.ArrayLen() ? names.Get(static_cast<int>(i)).Get<std::string>() : std::to_string(i)});

    std::vector<Vec4> joints;
    for (const auto& primitive : source.primitives)
        AppendPrimitive(file, primitive, mesh, joints);
    // Every list has been filled with fallbacks by now. The first primitive decides whether the
    // mesh has lightmap coordinates or joints at all; if it has, primitives without them keep the
    // fallbacks.
    const auto& attributes = source.primitives.front().attributes;
    if (!attributes.contains("TEXCOORD_1"))
        mesh.lightmapUvs = std::vector<Vec2>();
    if (!attributes.contains("JOINTS_0"))
        mesh.weights = joints = std::vector<Vec4>();
    for (const Vec4& joint : joints) {
        // A clamp that changes nothing shows that all four numbers are in range, which must be
        // known before they are narrowed to bytes.
        Require(glm::clamp(joint, 0.0f, Model::MaxJoints - 1.0f) == joint, "a vertex names a joint out of range");
        mesh.joints.emplace_back(joint);
    }

    // Runs once over the finished lists; mirroring inside `AppendPrimitive` would flip earlier
    // primitives again.
    const auto mirror = [](std::vector<Vec3>& list) {
        for (Vec3& each : list)
            each *= Mirror;
    };
    mirror(mesh.positions);
    mirror(mesh.normals);
    for (auto& morph : mesh.morphs)
        mirror(morph.offsets);
    // Bounds must follow the mirroring, as it swaps their left and right.
    mesh.UpdateBounds();
    return mesh;
}

template <glm::length_t N>
glm::vec<N, float> ReadVector(const std::vector<double>& numbers, glm::vec<N, float> vector) {
    // An empty list means that the file leaves the value out, and the caller's default is returned
    // unchanged.
    Require(numbers.empty() || numbers.size() == N, "a vector is of the wrong length");
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        // The comparison is false for a NaN, so that is refused too.
        Require(std::abs(numbers[i]) < 1e9, "a number is out of range");
        vector[static_cast<glm::length_t>(i)] = static_cast<float>(numbers[i]);
    }
    return vector;
}

Model::Node ReadNode(const File& file, const tinygltf::Node& source, const std::string& path) {
    Require(source.matrix.empty(), "a node's pose must be a translation, rotation and scale, not a matrix");
    // The file stores x, y, z, w, while `Quat` takes w first. Mirroring X keeps a rotation's x and
    // negates y and z, so a turn about +Y becomes one about -Y. `ReadChannel` uses the same signs
    // for animated rotations.
    const Vec4 turn = ReadVector(source.rotation, Vec4(0, 0, 0, 1));
    Model::Node node{.name = source.name,
                     .position = ReadVector(source.translation, Vec3(0)) * Mirror,
                     .rotation = glm::normalize(Quat(turn.w, turn.x, -turn.y, -turn.z)),
                     .scale = ReadVector(source.scale, Vec3(1)),
                     .children = source.children,
                     .mesh = OptionalIndex(file.meshes, source.mesh, "mesh"),
                     .skin = OptionalIndex(file.skins, source.skin, "skin")};
    const auto& extras = source.extras;
    // The extra holds JSON as text. It is parsed under the file's and node's names, so that
    // failures can tell where it stands.
    if (extras.Has("object"))
        node.object = Json::Parse(extras.Get("object").Get<std::string>(), path + '#' + node.name);
    if (extras.Has("lightmap"))
        node.lightmap = extras.Get("lightmap").Get<std::string>();
    // The extra may be a boolean or a number, so both true and 1 switch it on.
    if (extras.Has("collision"))
        node.collision = extras.Get("collision").Get<bool>() || extras.Get("collision").GetNumberAsDouble() != 0;
    return node;
}

/// Sets parents and roots, and makes names unique, since they are how parts of the model are asked for.
void LinkNodes(Model& model) {
    const int count = static_cast<int>(model.nodes.size());
    std::set<std::string> names;
    for (int i = 0; i < count; ++i) {
        // Repeats until the name is free: a second "Leg" at index 7 becomes "Leg_7", and a
        // nameless node there "_7".
        while (model.nodes[i].name.empty() || !names.insert(model.nodes[i].name).second)
            model.nodes[i].name += fmt::format("_{}", i);
        // `exchange` returns the former parent, so anything but -1 means that the node was already
        // claimed, even by the same parent.
        for (const int child : model.nodes[i].children)
            Require(std::exchange(Pick(model.nodes, child, "node").parent, i) == -1, "a node has two parents");
    }
    // Needs a second loop, because a parent may come after its child in the list.
    for (int i = 0; i < count; ++i) {
        const Model::Node& node = model.nodes[i];
        // With one parent at most for each node, a cycle shows as a walk that never reaches -1,
        // and the depth limit ends it.
        for (int above = node.parent, depth = 0; above != -1; above = model.nodes[above].parent)
            Require(++depth < MaxDepth, "the nodes form a cycle");
        if (node.parent == -1)
            model.roots.push_back(i);
        if (node.skin == -1 || node.mesh == -1)
            continue;
        Require(!model.meshes[node.mesh].joints.empty(), "a skinned mesh has no joints");
        // `ReadMesh` checked joints only against the general limit. Here the largest of the four
        // must exist in the very skin that the node pairs with the mesh.
        for (const glm::u8vec4& joint : model.meshes[node.mesh].joints)
            Pick(model.skins[node.skin].joints, std::max({joint.x, joint.y, joint.z, joint.w}), "joint");
    }
}

Model::Skin ReadSkin(const File& file, const tinygltf::Skin& source) {
    Require(!source.joints.empty() && source.joints.size() <= Model::MaxJoints, "a skin must have 1 to 64 joints");
    // A skin that leaves out its bind matrices has the index -1 and is refused by `Pick`.
    const std::vector<float> values = ReadFloats(file, source.inverseBindMatrices, 16);
    Require(values.size() >= source.joints.size() * 16, "a skin has too few bind matrices");
    const Mat4 mirror = glm::scale(Mat4(1), Mirror);
    Model::Skin skin{source.joints};
    for (std::size_t i = 0; i < source.joints.size(); ++i) {
        Pick(file.nodes, source.joints[i], "node");
        // The mirror is its own inverse: the right one takes a game point back to the file's
        // space, the matrix acts there, and the left one returns the result.
        skin.inverseBinds.push_back(mirror * glm::make_mat4(&values[i * 16]) * mirror);
    }
    return skin;
}

Model::Surface ReadSurface(const File& file, const tinygltf::Material& source) {
    // A material names a texture, which in turn names an image. Either step may be absent, and -1
    // then stands for no image.
    const auto image = [&](int texture) {
        return texture == -1 ? -1 : OptionalIndex(file.images, Pick(file.textures, texture, "texture").source, "image");
    };
    return {source.name,
            ReadVector(source.pbrMetallicRoughness.baseColorFactor, Vec4(1)),
            ReadVector(source.emissiveFactor, Vec3(0)),
            image(source.pbrMetallicRoughness.baseColorTexture.index),
            image(source.emissiveTexture.index),
            source.alphaMode == "BLEND"  ? AlphaMode::Blend
            : source.alphaMode == "MASK" ? AlphaMode::Mask
                                         : AlphaMode::Opaque,
            source.doubleSided};
}

Model::Channel ReadChannel(const File& file, const Model& model, const tinygltf::AnimationChannel& source,
                           const tinygltf::AnimationSampler& sampler) {
    Require(sampler.interpolation != "CUBICSPLINE", "animations must be linear or stepped");
    const Model::Node& node = Pick(model.nodes, source.target_node, "node");
    Model::Channel channel{.node = source.target_node,
                           .stepped = sampler.interpolation == "STEP",
                           .times = ReadFloats(file, sampler.input, 1)};
    Require(std::ranges::is_sorted(channel.times), "an animation's times are out of order");

    // One factor for each number of a key, repeated over all keys; its length is also the width of
    // a key.
    std::vector<float> signs;
    if (source.target_path == "translation") {
        signs = {-1, 1, 1};
    } else if (source.target_path == "rotation") {
        channel.property = Model::Property::Rotation;
        signs = {1, -1, -1, 1};
    } else if (source.target_path == "scale") {
        channel.property = Model::Property::Scale;
        signs = {1, 1, 1};
    } else {
        Require(source.target_path == "weights", "an animation drives an unknown property");
        channel.property = Model::Property::MorphWeights;
        // Morph weights need no mirroring, but a key has as many numbers as the node's mesh has
        // morphs.
        signs.resize(Pick(model.meshes, node.mesh, "mesh").morphs.size(), 1);
    }
    const bool isMorph = channel.property == Model::Property::MorphWeights;
    // Weights are stored as single numbers, so 3 keys for 2 morphs are 6 elements of width 1. The
    // other properties store one vector for each key.
    channel.values = ReadFloats(file, sampler.output, isMorph ? 1 : static_cast<int>(signs.size()));
    // A mesh without morphs also fails here, as `ReadFloats` never returns an empty list. The
    // modulo below therefore never divides by zero.
    Require(channel.values.size() == channel.times.size() * signs.size(),
            "an animation's keys and values differ in number");
    for (std::size_t i = 0; i < channel.values.size(); ++i)
        channel.values[i] *= signs[i % signs.size()];
    return channel;
}

File Parse(const std::string& bytes) {
    tinygltf::TinyGLTF loader;
    // Images are not decoded here; `Import` takes their encoded bytes from the buffer views.
    loader.SetImageLoader([](auto...) { return true; }, nullptr);
    // A model is one file: it may not name others.
    loader.SetFsCallbacks({.FileExists = [](const std::string&, void*) { return false; },
                           .ExpandFilePath = [](const std::string& path, void*) { return path; },
                           .ReadWholeFile = [](auto...) { return false; }});
    File file;
    std::string error;
    std::string warning;
    try {
        if (loader.LoadBinaryFromMemory(&file, &error, &warning, reinterpret_cast<const unsigned char*>(bytes.data()),
                                        static_cast<unsigned>(bytes.size())))
            return file;
    } catch (const std::exception& exception) {
        // Exceptions from the parser or from JSON of the wrong type join the reported errors, so
        // callers see just one kind.
        error = exception.what();
    }
    // Only the first line of the message is kept; without a line break, `npos` keeps it all.
    throw Error("the model is damaged: {}", error.substr(0, error.find('\n')));
}

} // namespace

Owned<Model> Model::Import(const AssetSource& source) {
    const File file = Parse(source.Bytes());
    auto model = MakeOwned<Model>();
    for (const auto& mesh : file.meshes)
        model->meshes.push_back(ReadMesh(file, mesh));
    for (const auto& skin : file.skins)
        model->skins.push_back(ReadSkin(file, skin));
    for (const auto& node : file.nodes)
        model->nodes.push_back(ReadNode(file, node, source.file));
    LinkNodes(*model);
    for (const auto& material : file.materials)
        model->surfaces.push_back(ReadSurface(file, material));
    // An image must lie in a buffer view of the file; one without has the index -1 and fails in
    // `Pick`.
    for (const auto& image : file.images)
        model->images.emplace_back(ViewBytes(file, image.bufferView));
    for (const auto& clip : file.animations) {
        Animation& animation = model->animations.emplace_back(Animation{clip.name});
        for (const auto& channel : clip.channels) {
            animation.channels.push_back(
                ReadChannel(file, *model, channel, Pick(clip.samplers, channel.sampler, "sampler")));
            // Times are sorted and never empty, so the last is the channel's latest key. Channels
            // ending at 1.5 and 2 give a length of 2.
            animation.length = std::max(animation.length, animation.channels.back().times.back());
        }
    }
    return model;
}

} // namespace Engine
