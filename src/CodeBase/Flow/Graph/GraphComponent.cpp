/*
 * Handles what a graph takes from its scene object: its nodes, and the values and references they
 * expose. CopyGraph fills the component's nodes from a shared asset, Pick fits a stored reference
 * to the type that is wanted, and ToJson turns typed values into plain JSON.
 */
#include "CodeBase/Flow/Graph/GraphComponent.h"

#include "CodeBase/Utility/Localization.h"

namespace CodeBase::Flow {

// Each cast matches the exact type only, so a double or a bool is not converted but reaches the
// throw at the end.
Json ExposedValues::ToJson(const std::any& value) {
    if (const auto* number = std::any_cast<int>(&value))
        return *number;
    if (const auto* number = std::any_cast<float>(&value))
        return *number;
    if (const auto* text = std::any_cast<std::string>(&value))
        return *text;
    if (const auto* v = std::any_cast<Vec2>(&value))
        return Json::Array{v->x, v->y};
    if (const auto* v = std::any_cast<Vec3>(&value))
        return Json::Array{v->x, v->y, v->z};
    if (const auto* v = std::any_cast<Vec2Int>(&value))
        return Json::Array{v->x, v->y};
    if (const auto* v = std::any_cast<Vec3Int>(&value))
        return Json::Array{v->x, v->y, v->z};
    if (const auto* q = std::any_cast<Quat>(&value))
        return Json::Array{q->x, q->y, q->z, q->w};
    if (const auto* cutscene = std::any_cast<Utility::LocalizedCutscene>(&value))
        return cutscene->path;
    // The table Menu and the key start give "Menu/start"; a wrapper without text gives an empty
    // string.
    if (const auto* text = std::any_cast<Utility::LocalizedStringWrapper>(&value))
        return *text ? text->TableReference() + "/" + text->Key() : "";
    throw Error("Type {0} is not supported", FullNameOf(value.type()));
}

Ref<Object> ExposedValues::Pick(const Ref<Object>& stored, const std::type_info& wanted, const std::string& key) {
    // An unset reference is passed on as null; only a set one of the wrong type throws.
    if (!stored)
        return {};
    if (const Object& object = *stored; IsA(typeid(object), wanted))
        return stored;
    // A scene object also stands for its components: when a Rigidbody is wanted, the object's
    // Rigidbody is returned.
    if (const auto object = stored.As<SceneObject>())
        if (Ref<Object> component = object->GetComponent(wanted))
            return component;
    throw Error("The reference \"{}\" is no {}", key, ShortNameOf(wanted));
}

void SceneFlowGraphAsset::Describe(Type<SceneFlowGraphAsset>& type) {
    type.Field("nodes", &SceneFlowGraphAsset::nodes)
        .Field("blackboardVariables", &SceneFlowGraphAsset::blackboardVariables)
        .Field("references", &SceneFlowGraphAsset::references)
        .Field("values", &SceneFlowGraphAsset::values);
}

void GraphComponent::Describe(Type<GraphComponent>& type) {
    type.Base<AutoRegisterBehaviour>()
        .Field("graphAsset", &GraphComponent::graphAsset)
        .Field("nodes", &GraphComponent::nodes)
        .Field("references", &GraphComponent::references)
        .Field("values", &GraphComponent::values)
        .Check([](const GraphComponent& component) {
            // CopyFrom clears the list it fills, so nodes given beside an asset would be lost.
            if (component.graphAsset && !component.nodes.Nodes().empty())
                throw Error("give either a graphAsset or nodes");
        });
}

// Gives the component nodes of its own, so that two components with the same asset do not share
// countdowns or other node state. Without an asset, the nodes it already has stay.
void GraphComponent::CopyGraph() {
    CopyContext context;
    if (graphAsset)
        nodes.CopyFrom(graphAsset->nodes, context);
}

std::string GraphComponent::GraphName() const {
    return graphAsset ? fmt::format("{} on {}", graphAsset->Path(), Owner().Path()) : Owner().Path();
}

} // namespace CodeBase::Flow
