/*
 * Turns template and scene files into object trees. Read stores descriptions with nested templates
 * already expanded, and a TreeReader later creates the objects first and fills in their components
 * second.
 */
#include "Engine/Scene/Template.h"

#include "Engine/Scene/ObjectDescription.h"
#include "Engine/Scene/TreeReader.h"

namespace Engine {

Template::Template(Json description) : _description(ExpandTemplates(std::move(description))) {}

void Template::Read(const Json& json, LoadContext&) {
    Json object = json;
    object.Remove("$type");
    if (!object.Find("name"))
        object["name"] = Name();
    _description = ExpandTemplates(std::move(object));
}

const Json& Template::Description() const {
    // Read assigns the description only after expansion, so a template reached again during its
    // own expansion is still null here.
    if (_description.IsNull())
        throw ContentError("{}: the template contains or refers to itself", Path());
    return _description;
}

SceneObject& Template::Root() {
    if (_root)
        return *_root;
    TreeReader reader;
    // Kept before its fields are read, so that they may lead back to this template.
    _root = reader.Create(Description());
    try {
        reader.ReadComponents();
    } catch (...) {
        // Without this, the next call would return the half-read tree as if it were finished.
        _root.reset();
        throw;
    }
    return *_root;
}

Ref<Object> Template::Expose(const std::type_info& wanted) {
    if (IsA(wanted, typeid(Asset)))
        return Asset::Expose(wanted);
    // Also true when a base class of SceneObject is wanted; other types are looked up among the
    // root's components.
    if (IsA(typeid(SceneObject), wanted))
        return Root();
    return Root().GetComponent(wanted);
}

void SceneAsset::Read(const Json& json, LoadContext&) {
    json.AllowOnly({"$type", "objects"});
    for (const Json& object : json.At("objects").Items())
        _objects.push_back(ExpandTemplates(object));
}

std::vector<Owned<SceneObject>> SceneAsset::Build() const {
    // One reader serves all roots, so components may refer to objects in other trees of the scene.
    TreeReader reader;
    std::vector<Owned<SceneObject>> roots;
    roots.reserve(_objects.size());
    for (const Json& object : _objects)
        roots.push_back(reader.Create(object));
    reader.ReadComponents();
    return roots;
}

} // namespace Engine
