/*
 * Builds object trees from JSON in two passes. Create makes objects and components and queues the
 * component fields and anchors together with pointers into the description. ReadComponents, called
 * once all roots exist, first places the anchored objects and then reads the component fields.
 * References are resolved by searching outwards from _self, which is set anew for each queued
 * entry.
 */
#include "Engine/Scene/TreeReader.h"

#include "Engine/Scene/ObjectDescription.h"

#include <algorithm>

namespace Engine {
namespace {

void AddChildren(const SceneObject& object, std::vector<SceneObject*>& list) {
    for (const auto& child : object.Children())
        list.push_back(child.get());
}

std::vector<SceneObject*> Nearest(std::vector<SceneObject*> trees, std::string_view name) {
    // The stated return type gives a view of the object's own name; a deduced one would return a
    // copy of the string.
    const auto nameOf = [](const SceneObject& object) -> std::string_view { return object.Name(); };
    return NearestNamed(std::move(trees), name, nameOf, AddChildren);
}

/// "Left:Right" as its two halves; the right one is empty without a colon.
std::pair<std::string_view, std::string_view> SplitAtColon(std::string_view text) {
    const auto colon = text.find(':');
    return {text.substr(0, colon), colon == std::string_view::npos ? "" : text.substr(colon + 1)};
}

bool IsFilePath(std::string_view text) {
    const std::string file = AssetSource::Parse(std::string(SplitAtColon(text).first)).file;
    // A .json name counts as a file even if it does not exist, so a missing one goes to the asset
    // loader and not to the tree search.
    return Subsystem<ContentFiles>().Exists(file) || file.ends_with(".json");
}

} // namespace

Owned<SceneObject> TreeReader::Create(const Json& description) {
    Owned<SceneObject> root = CreateBranch(description);
    _roots.push_back(root.get());
    return root;
}

Owned<SceneObject> TreeReader::CreateBranch(const Json& description) {
    auto object = MakeOwned<SceneObject>();
    // These three keys describe structure and are handled below, so they are kept from the field
    // reader.
    Json fields = Json::Members{};
    for (const auto& [key, value] : description.Fields())
        if (key != "components" && key != "children" && key != "at")
            fields[key] = value;
    ReadFields(fields, *object, *this);

    // An object is queued before its children are built, so an anchored parent is placed before
    // its anchored children.
    if (const Json* anchor = description.Find("at"))
        _anchored.push_back({object.get(), anchor});
    if (const Json* components = description.Find("components")) {
        for (const auto& [key, json] : components->Fields()) {
            const auto [name, label] = SplitAtColon(key);
            const TypeInfo& type = Runtime::Current().Types().Get(name, typeid(Component), json);
            if (!type.CanCreate())
                json.Fail("{} is abstract", name);
            _components.push_back(
                {&object->AddComponent(OwnedCast<Component>(type.Create()), std::string(label)), &json});
        }
    }
    if (const Json* children = description.Find("children"))
        for (const Json& child : children->Items())
            object->AddChild(CreateBranch(child));
    return object;
}

void TreeReader::ReadComponents() {
    for (const auto& [object, json] : _anchored) {
        // An object is often named after its anchor, and must not find itself.
        const std::string name = object->Name();
        object->SetName({});
        // The search starts at the parent; for a root this is null, and only the file-wide search
        // remains.
        _self = object->Parent();
        const SceneObject& anchor = FindObject(json->AsString(), *json);
        object->SetName(name);
        // The object's own pose is taken as an offset in the anchor's frame, without the anchor's
        // scale. With an unturned anchor at (10, 0, 0), position (0, 1, 0) becomes world (10, 1,
        // 0).
        object->SetPositionAndRotation(anchor.Position() + anchor.Rotation() * object->LocalPosition(),
                                       anchor.Rotation() * object->LocalRotation());
    }
    for (const auto& [component, json] : _components) {
        _self = &component->Owner();
        ReadFields(*json, *component, *this);
    }
}

Ref<Object> TreeReader::Resolve(const Json& reference, const std::type_info& wanted) {
    if (reference.IsObject() || IsA(wanted, typeid(Asset)) || IsFilePath(reference.AsString()))
        return AssetLoadContext::Resolve(reference, wanted);

    const auto [path, choice] = SplitAtColon(reference.AsString());
    // An empty path means the own object: ":creak" picks the component labelled "creak" beside the
    // one being read.
    SceneObject& object = FindObject(path.empty() ? "." : path, reference);
    if (choice.empty() && IsA(typeid(SceneObject), wanted))
        return object;

    const TypeInfo* chosenType = choice.empty() ? nullptr : Runtime::Current().Types().Find(choice, typeid(Component));
    for (const auto& component : object.Components()) {
        const TypeInfo& type = component->GetType();
        // The choice may match a label or a type, derived types included. The component must also
        // fit the wanted type, and the first that does both wins.
        const bool chosen = choice.empty() || component->Label() == choice || (chosenType && type.Is(chosenType->Id()));
        if (chosen && type.Is(wanted))
            return component.get();
    }
    reference.Fail("{} has no {}", object.Path(), choice.empty() ? ShortNameOf(wanted) : std::string(choice));
}

// Widens the search one ancestor at a time. For a Hinge beside a Handle under Door, "Handle" is
// not found below Hinge but is found below Door. Several results mean a tie, which FindObject
// rejects.
std::vector<SceneObject*> TreeReader::FindAround(std::string_view name) const {
    for (SceneObject* centre = _self; centre; centre = centre->Parent())
        if (auto found = Nearest({centre}, name); !found.empty())
            return found;
    return Nearest(_roots, name);
}

SceneObject& TreeReader::FindObject(std::string_view path, const Json& place) const {
    SceneObject* object = _self;
    bool isFirst = true;
    for (const std::string_view name : SplitPath(path)) {
        std::vector<SceneObject*> found;
        if (name == "." || name == "..") {
            // This gives null above a root or when there is no current object, and is then
            // reported as not found.
            found = {name == "." || !object ? object : object->Parent()};
        } else if (isFirst) {
            found = FindAround(name);
        } else {
            // Starts at the children, so in "Door/Door" the second name cannot match the first
            // object again. After "..", too, names are sought only downwards.
            AddChildren(*object, found);
            found = Nearest(std::move(found), name);
        }
        if (found.empty() || !found.front())
            place.Fail("there is no object or file \"{}\"", path);
        if (found.size() > 1)
            place.Fail("\"{}\" may be {} or {}", path, found[0]->Path(), found[1]->Path());
        object = found.front();
        isFirst = false;
    }
    return *object;
}

} // namespace Engine
