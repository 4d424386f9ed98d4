/*
 * Turns a loaded model into the JSON of a template. Each node becomes an object with its
 * transform, the components for its mesh and its children, made by recursion from the model's
 * roots. Pictures and lightmaps are prefetched before the JSON is built.
 */
#include "Engine/Rendering/ModelTemplate.h"

#include "Engine/Assets/Model.h"
#include "Engine/Rendering/Texture.h"

namespace Engine {
namespace {

Json ToJson(Vec3 vector) {
    return Json::Array{vector.x, vector.y, vector.z};
}

void AddMesh(Json& object, const Model& model, const Model::Node& node) {
    Json fields = Json::Members{{"mesh", model.Path() + '#' + node.name}};
    // A collision mesh gets a collider and no renderer, so its skin and lightmap are passed over.
    if (node.collision) {
        object["components"]["MeshCollider"] = fields;
        return;
    }
    if (!node.lightmap.empty())
        fields["lightmap"] = node.lightmap;
    if (node.skin >= 0) {
        fields["skin"] = node.skin;
        // The order of the joints must be kept: SkinnedMeshRenderer pairs bones with the skin's
        // inverse bind matrices by position.
        for (const int joint : model.skins[node.skin].joints)
            fields["bones"].Append(model.nodes[joint].name);
    }
    object["components"][node.skin >= 0 ? "SkinnedMeshRenderer" : "MeshRenderer"] = fields;
}

// Objects are merged key by key and anything else, arrays included, is replaced whole. {"a": 1,
// "b": 2} with {"b": 3} over it gives {"a": 1, "b": 3}.
void Merge(Json& into, const Json& over) {
    if (!into.IsObject() || !over.IsObject())
        into = over;
    else
        for (const auto& [key, value] : over.Fields())
            Merge(into[key], value);
}

Json DescribeNode(const Model& model, const Model::Node& node) {
    const Quat& turn = node.rotation;
    Json object = Json::Members{{"name", node.name},
                                {"position", ToJson(node.position)},
                                {"rotation", Json::Array{turn.x, turn.y, turn.z, turn.w}},
                                {"scale", ToJson(node.scale)}};
    if (node.mesh >= 0)
        AddMesh(object, model, node);
    // Comes after the mesh, so that the node's own settings win over the made ones, and before the
    // children are appended, so that it cannot replace them.
    if (!node.object.IsNull())
        Merge(object, node.object);
    for (const int child : node.children)
        object["children"].Append(DescribeNode(model, model.nodes[child]));
    return object;
}

} // namespace

Owned<Template> ImportModelTemplate(const AssetSource& source) {
    const Ref<Model> model = Subsystem<AssetStore>().Load<Model>(source.file);
    // Its pictures are decoded while the objects that show them are made.
    for (std::size_t image = 0; image < model->images.size(); ++image)
        Texture::Prefetch(source.file + '#' + std::to_string(image));
    // Nodes may share a lightmap; Prefetch returns early for a path that is already pending.
    for (const Model::Node& node : model->nodes)
        if (!node.lightmap.empty())
            Texture::Prefetch(node.lightmap);
    Json root = Json::Members{{"name", model->Name()}};
    for (const int node : model->roots)
        root["children"].Append(DescribeNode(*model, model->nodes[node]));
    // A baked level brings the light for whatever moves in it.
    const std::string grid = source.file.substr(0, source.file.rfind('.')) + ".grid.json";
    // For "levels/Hall.glb" this is "levels/Hall.grid.json". Without that file the root gets no
    // Lighting component.
    if (Subsystem<ContentFiles>().Exists(grid))
        root["components"]["Lighting"]["grid"] = grid;
    root.SetOrigin(std::make_shared<const std::string>(source.file), 0);
    return MakeOwned<Template>(std::move(root));
}

} // namespace Engine
