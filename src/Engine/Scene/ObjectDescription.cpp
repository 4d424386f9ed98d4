/*
 * Flattens an object description that refers to templates into plain JSON. ExpandTemplates starts
 * from the template's description, or from nothing, and merges the object's own fields over it;
 * MergeObject expands each added child in turn, so the two recurse through the tree. Overrides are
 * applied last, to objects found by path.
 */
#include "Engine/Scene/ObjectDescription.h"

#include "Engine/Assets/AssetStore.h"
#include "Engine/Scene/Template.h"

namespace Engine {
namespace {

constexpr const char* Removed = "$removed";

void MergeValue(Json& into, const Json& over) {
    // A value that names its "$type" replaces the old one whole, so no fields of the former type
    // linger.
    const bool changesType = over.IsObject() && over.Find("$type");
    if (!into.IsObject() || !over.IsObject() || changesType) {
        into = over;
        return;
    }
    for (const auto& [key, value] : over.Fields())
        MergeValue(into[key], value);
}

void AddChildren(Json& object, std::vector<Json*>& list) {
    if (Json* children = object.Find("children"))
        for (Json& child : children->Items())
            list.push_back(&child);
}

Json& FindDescendant(Json& root, std::string_view path, const Json& place) {
    const auto nameOf = [](const Json& object) {
        const Json* name = object.Find("name");
        return name ? std::string_view(name->AsString()) : std::string_view();
    };
    Json* object = &root;
    for (const std::string_view name : SplitPath(path)) {
        std::vector<Json*> children;
        AddChildren(*object, children);
        const auto found = NearestNamed(std::move(children), name, nameOf, AddChildren);
        // The shallowest match wins; two at the same depth are an error rather than a guess.
        if (found.size() != 1)
            place.Fail("\"{}\" names {} object of the template", path, found.empty() ? "no" : "more than one");
        object = found.front();
    }
    return *object;
}

void DropRemoved(Json& object) {
    if (Json* children = object.Find("children")) {
        std::erase_if(children->Items(), [](const Json& child) { return child.Find(Removed) != nullptr; });
        for (Json& child : children->Items())
            DropRemoved(child);
    }
}

void MergeObject(Json& into, const Json& over) {
    for (const auto& [key, value] : over.Fields()) {
        if (key == "children") {
            for (const Json& child : value.Items())
                into["children"].Append(ExpandTemplates(child));
        } else if (key == "components") {
            for (const auto& [type, fields] : value.Fields()) {
                MergeValue(into["components"][type], fields);
                // MergeValue has just stored the null over whatever was there; this takes the
                // entry out.
                if (fields.IsNull())
                    into["components"].Remove(type);
            }
        } else if (key != "overrides") {
            into[key] = value;
        }
    }

    // Done after the loop, so that paths also reach children added above, whatever the order of
    // the keys.
    const Json* overrides = over.Find("overrides");
    if (!overrides)
        return;
    for (const auto& [path, value] : overrides->Fields()) {
        // A null only marks the target. Erasing it at once could let a later path match another
        // object of the same name.
        Json& target = FindDescendant(into, path, value);
        if (value.IsNull())
            target[Removed] = true;
        else
            MergeObject(target, value);
    }
    DropRemoved(into);
}

} // namespace

Json ExpandTemplates(Json object) {
    Json expanded = Json::Members{};
    if (const Json* reference = object.Find("template")) {
        AssetLoadContext context;
        const auto nested = ReadValue<Ref<Template>>(*reference, context);
        if (!nested)
            reference->Fail("expected the path of a template");
        expanded = nested->Description();
        // Removed so that the merge does not copy the reference into the result.
        object.Remove("template");
    }
    MergeObject(expanded, object);
    return expanded;
}

std::vector<std::string_view> SplitPath(std::string_view path) {
    std::vector<std::string_view> names;
    // For "A/B" this takes 0 to 1, then 2 to the end. An empty path gives one empty name.
    for (std::size_t start = 0, end = 0; end != std::string_view::npos; start = end + 1) {
        end = path.find('/', start);
        names.push_back(path.substr(start, end - start));
    }
    return names;
}

} // namespace Engine
