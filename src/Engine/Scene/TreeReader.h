#pragma once

#include "Engine/Assets/AssetStore.h"
#include "Engine/Scene/SceneObject.h"

#include <string_view>
#include <vector>

namespace Engine {

/// Builds object trees from expanded descriptions in two steps, so that a field may refer to any object of the file.
///
/// A reference names the nearest object: "Handle" is looked for in the component's own object and below it, then
/// from its parent down, and so on out to the whole file; a tie is an error. "Door/Handle" goes on downwards from
/// the first name, "." is the own object and ".." its parent. The field's type picks the component, or else a type or
/// label after a colon does: "Door:AudioSource", ":creak". A text with a file extension is an asset.
class TreeReader final : private AssetLoadContext {
public:
    /// The tree with its components, whose fields are not read yet. `description` must outlive the reader.
    Owned<SceneObject> Create(const Json& description);
    void ReadComponents();

private:
    template <class T>
    struct Pending {
        T* target;
        const Json* json;
    };

    Owned<SceneObject> CreateBranch(const Json& description);
    Ref<Object> Resolve(const Json& reference, const std::type_info& wanted) override;
    SceneObject& FindObject(std::string_view path, const Json& place) const;
    std::vector<SceneObject*> FindAround(std::string_view name) const;

    std::vector<SceneObject*> _roots;
    std::vector<Pending<Component>> _components;
    std::vector<Pending<SceneObject>> _anchored;
    SceneObject* _self = nullptr;
};

} // namespace Engine
