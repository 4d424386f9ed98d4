/*
 * Ties list-flow nodes to the component that runs them, which gives them their graph copy, and
 * keeps them apart from nodes of the graph flow.
 */
#include "CodeBase/Flow/List/FlowNode.h"

namespace CodeBase::Flow {

void FlowNode::Describe(Type<FlowNode>& type) {
    type.Base<BaseNode>().Field("position", &FlowNode::position);
}

// Stores the component first, as Resolver and GetNode depend on it. OnInit is not called on this
// path.
void FlowNode::Initialize(FlowComponent& resolver, Callback<BaseNode&, bool> onExecuted) {
    _flow = resolver;
    ReportTo(std::move(onExecuted));
}

FlowNode& FlowNode::GetNode(int id) const {
    if (auto* node = dynamic_cast<FlowNode*>(Resolver().Graph().GetNode(id)))
        return *node;
    throw Error("{} has no node {}", Resolver().GraphName(), id);
}

// Reached only when the node is set up through BaseNode's own initialisation, so a misplaced node
// fails at once.
void FlowNode::OnInit() {
    throw Error("a {} belongs in a FlowGraphAsset", TypeName());
}

void FlowGraphAsset::Describe(Type<FlowGraphAsset>& type) {
    type.Field("nodes", &FlowGraphAsset::nodes).Check([](const FlowGraphAsset& asset) {
        for (const Owned<BaseNode>& node : asset.nodes.Nodes())
            if (!dynamic_cast<FlowNode*>(node.get()))
                throw Error("the node {} does not belong to the list flow", node->Name());
    });
}

void FlowComponent::Describe(Type<FlowComponent>& type) {
    type.Base<AutoRegisterBehaviour>()
        .Field("graphAsset", &FlowComponent::graphAsset)
        .Field("references", &FlowComponent::references);
}

// Components sharing an asset each get their own nodes, so countdowns and subscriptions stay
// separate.
void FlowComponent::CopyGraph() {
    CopyContext context;
    _nodes.CopyFrom(graphAsset->nodes, context);
}

} // namespace CodeBase::Flow
