#include "CodeBase/Flow/Graph/GraphComponent.h"

namespace CodeBase::Flow {

Ref<Object> ExposedValues::Pick(const Ref<Object>& stored, const std::type_info& wanted, const std::string& key) {
    if (!stored)
        return {};
    if (const Object& object = *stored; IsA(typeid(object), wanted))
        return stored;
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
            if (component.graphAsset && !component.nodes.Nodes().empty())
                throw Error("give either a graphAsset or nodes");
        });
}

void GraphComponent::CopyGraph() {
    CopyContext context;
    if (graphAsset)
        nodes.CopyFrom(graphAsset->nodes, context);
}

std::string GraphComponent::GraphName() const {
    return graphAsset ? fmt::format("{} on {}", graphAsset->Path(), Owner().Path()) : Owner().Path();
}

} // namespace CodeBase::Flow
