#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Scene/SceneObject.h"

#include <vector>

namespace Engine {

/// A file that describes one object tree: {"$type": "Template", ...the object}. A model is one too.
/// A reference to the file gives the root of a tree that is never active, or one of the root's components,
/// ready for `Instantiate`.
class Template : public Asset {
public:
    Template() = default;
    /// For importers: the object in the form of a template file.
    explicit Template(Json description);

    void Read(const Json& json, LoadContext& context) override;
    Ref<Object> Expose(const std::type_info& wanted) override;
    bool IsPinned() const override { return _root != nullptr; }

    /// The object with the templates nested in it written out and their overrides applied.
    const Json& Description() const;
    /// Built on first use: a template that is only nested may refer to objects around it.
    SceneObject& Root();

private:
    Json _description;
    Owned<SceneObject> _root;
};

/// A scene file: {"$type": "Scene", "objects": [...]}.
class SceneAsset : public Asset {
public:
    static void Describe(Type<SceneAsset>& type) { type.Name("Scene"); }

    void Read(const Json& json, LoadContext& context) override;
    /// The scene's root objects with all fields set, not yet in any scene.
    std::vector<Owned<SceneObject>> Build() const;

private:
    Json::Array _objects;
};

} // namespace Engine
