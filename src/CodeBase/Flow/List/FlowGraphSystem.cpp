/*
 * Runs list-flow graphs by plain recursion: a node's report calls OnNodeExecuted, which calls each
 * reactive child, whose own report comes back here before the next child's turn. Setup copies and
 * initialises all graphs before any system is handed out. One list, _nodes, serves both ticking
 * and disposal, and _depth counts the reports now on the stack.
 */
#include "CodeBase/Flow/List/FlowGraphSystem.h"

#include "CodeBase/Flow/NodeError.h"

namespace CodeBase::Flow {
namespace {

/// Deeper than any graph that ends, and well short of the stack's end.
constexpr int MaxDepth = 256;

} // namespace

void FlowGraphSystem::StartGraphs() {
    const RefList<FlowComponent> components = _componentsRegistry.Get<FlowComponent>();
    for (const auto& component : components)
        InitGraph(*component);
    // Runs as a separate loop because OnSystem may already act on other graphs, which must be
    // initialised by then.
    for (const auto& component : components)
        HandOutSystems(*component);
}

void FlowGraphSystem::InitGraph(FlowComponent& component) {
    component.CopyGraph();
    for (const Owned<BaseNode>& node : component.Graph().Nodes()) {
        _nodes.emplace_back(node.get());
        // The cast throws for a node of another flow; the check in FlowGraphAsset refuses such
        // nodes earlier.
        InNode(component, *node,
               [&] { dynamic_cast<FlowNode&>(*node).Initialize(component, {this, &FlowGraphSystem::OnNodeExecuted}); });
    }
}

void FlowGraphSystem::HandOutSystems(const FlowComponent& component) {
    for (const Owned<BaseNode>& node : component.Graph().Nodes())
        if (auto* asking = dynamic_cast<ISystemRequired*>(node.get()))
            InNode(component, *node, [&] { asking->SetSystem(_resolver.GetSystem(asking->GetRequiredSystemType())); });
}

void FlowGraphSystem::SetActive(bool active) {
    // Raised before the flag changes, so if a start reaction throws, ticking stays as it was.
    _startContext.Start();
    _isActive = active;
}

void FlowGraphSystem::Register(FlowComponent& component) {
    InitGraph(component);
    HandOutSystems(component);
    // The start signal is raised only once and may be long past, so entries are fired by hand.
    // Fire also unsubscribes, which keeps a signal still to come from reporting them a second
    // time.
    for (const Owned<BaseNode>& node : component.Graph().Nodes())
        if (auto* entry = dynamic_cast<OnStartNode*>(node.get()))
            entry->Fire();
}

void FlowGraphSystem::Unregister(FlowComponent& component) {
    for (const Owned<BaseNode>& node : component.Graph().Nodes())
        Drop(*node);
}

void FlowGraphSystem::Dispose() {
    // Walks a copy, since Drop erases from _nodes.
    for (const Ref<BaseNode>& node : RefList<BaseNode>(_nodes))
        if (node)
            Drop(*node);
}

void FlowGraphSystem::Drop(BaseNode& node) {
    node.SetActiveNode(false);
    // Only a node still in the list is disposed, so dropping it again does no second Dispose.
    if (std::erase(_nodes, Handle(&node)) > 0)
        node.Dispose();
}

void FlowGraphSystem::Tick(float deltaTime) {
    if (!_isActive)
        return;
    // Waiting nodes are picked out by a cast on each tick; there is no separate list of them to
    // keep in step.
    for (const Ref<BaseNode>& node : RefList<BaseNode>(_nodes)) // A report may add or remove graphs.
        if (const Ref<ITickNode> waiting = node.As<ITickNode>())
            InNode(node.As<FlowNode>()->Resolver(), *node, [&] { waiting->Tick(deltaTime); });
}

void FlowGraphSystem::OnNodeExecuted(BaseNode& reporter, bool state) {
    auto& node = dynamic_cast<FlowNode&>(reporter);
    // Up to 256 reports may be nested; the 257th throws. Long chains count as well as circles, but
    // siblings do not add up, as each returns before the next starts.
    if (_depth == MaxDepth)
        throw NodeError("{}, node {}: the graph runs in a circle", node.Resolver().GraphName(), node.Name());

    // The destructor lowers the count even when a child throws; otherwise each failure would use
    // up some of the allowed depth for good.
    struct Deeper {
        int& depth;
        ~Deeper() { --depth; }
    } const deeper{++_depth};
    // If A has children B and C, and B has child D, the order is B, D, C.
    for (const int id : node.GetChildren()) {
        BaseNode* child = node.Resolver().Graph().GetNode(id);
        if (auto* reactive = dynamic_cast<IFlowReactive*>(child))
            InNode(node.Resolver(), *child, [&] { reactive->ParentStateChanged(node, state); });
    }
}

void SceneFlowInstaller::Register(ContainerBuilder& builder) {
    builder.Register<FlowGraphSystem>(Lifetime::Scoped).AsSelf().AsImplementedInterfaces();
    builder.Register<FlowSystemResolver>(Lifetime::Scoped).AsSelf();
    builder.Register<StartContext>(Lifetime::Scoped).AsSelf().AsImplementedInterfaces();
}

} // namespace CodeBase::Flow
