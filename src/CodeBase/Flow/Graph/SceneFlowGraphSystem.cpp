/*
 * Runs scene graphs by queueing reactions instead of calling them directly. Setup copies and
 * initialises the nodes, then hands out their services. After that, entry events and ticks make
 * nodes report, OnNodeExecuted turns a report into queue entries, and ProcessQueue works these off
 * in order. However deeply reports nest, _isProcessing keeps a single loop on the queue.
 */
#include "CodeBase/Flow/Graph/SceneFlowGraphSystem.h"

#include "CodeBase/Flow/Graph/BuiltInNodes.h"
#include "CodeBase/Flow/NodeError.h"

namespace CodeBase::Flow {
namespace {

/// No graph that ends has this many reactions to one report.
constexpr int MaxReactions = 100'000;

} // namespace

void SceneFlowGraphSystem::StartGraphs() {
    const RefList<GraphComponent> components = _componentsRegistry.Get<GraphComponent>();
    for (const auto& component : components)
        InitGraph(*component);
    // A second pass, so that a node receiving its service finds the nodes of all components
    // already initialised.
    for (const auto& component : components)
        HandOutServices(*component);
}

void SceneFlowGraphSystem::InitGraph(GraphComponent& component) {
    component.CopyGraph();
    for (const Owned<BaseNode>& node : component.Graph().Nodes()) {
        // Listed before Initialize, so that Dispose also reaches a node whose initialisation
        // throws.
        _nodes.emplace_back(node.get());
        InNode(component, *node, [&] { node->Initialize(component, {this, &SceneFlowGraphSystem::OnNodeExecuted}); });
        if (auto* waiting = dynamic_cast<ITickNode*>(node.get()))
            _tickNodes.emplace_back(waiting);
    }
}

void SceneFlowGraphSystem::HandOutServices(const GraphComponent& component) {
    for (const Owned<BaseNode>& node : component.Graph().Nodes())
        if (auto* asking = dynamic_cast<IGraphContextRequiredNode*>(node.get()))
            InNode(component, *node,
                   [&] { asking->SetContext(_resolver.GetSystem(asking->GetRequiredContextType())); });
}

void SceneFlowGraphSystem::SetActive(bool active) {
    if (active)
        _startContext.Start();
    _isActive = active;
}

void SceneFlowGraphSystem::Register(GraphComponent& component) {
    InitGraph(component);
    HandOutServices(component);
    for (const Owned<BaseNode>& node : component.Graph().Nodes())
        if (auto* entry = dynamic_cast<OnStartGraph*>(node.get()))
            entry->Fire();
}

void SceneFlowGraphSystem::Unregister(GraphComponent& component) {
    for (const Owned<BaseNode>& node : component.Graph().Nodes()) {
        node->SetActiveNode(false);
        std::erase(_tickNodes, Handle(node.get()));
        // The erase count guards against disposing twice: a node already dropped, here or by
        // Dispose, gives 0.
        if (std::erase(_nodes, Handle(node.get())) > 0)
            node->Dispose();
    }
}

void SceneFlowGraphSystem::Tick(float deltaTime) {
    if (!_isActive)
        return;
    // Nodes added during this pass get their first tick in the next call, because the loop walks a
    // copy.
    for (const Ref<ITickNode>& node : RefList<ITickNode>(_tickNodes)) // A report may add or remove graphs.
        if (const Ref<BaseNode> waiting = node.As<BaseNode>())
            InNode(*waiting->Graph(), *waiting, [&] { node->Tick(deltaTime); });
}

// Suppose A has children B and C, and B has child D. A's report queues B and C; B's report, made
// while B runs, appends D, so the order is B, C, D. Children that are not reactive are passed
// over.
void SceneFlowGraphSystem::OnNodeExecuted(BaseNode& node, bool state) {
    for (const int id : node.GetChildren())
        if (BaseNode* child = node.Graph()->Graph().GetNode(id); dynamic_cast<IReactiveNode*>(child))
            _executionQueue.push_back({child, node, state});
    if (std::exchange(_isProcessing, true))
        return;
    try {
        ProcessQueue();
    } catch (...) {
        // Without this reset the flag would stay true, and later reports would queue up without
        // ever running.
        _executionQueue.clear();
        _isProcessing = false;
        throw;
    }
    _isProcessing = false;
}

void SceneFlowGraphSystem::ProcessQueue() {
    for (int count = 0; !_executionQueue.empty(); ++count) {
        const NodeExecution next = std::move(_executionQueue.front());
        _executionQueue.pop_front();
        // The count starts at 0 for each outermost report, so 100,000 reactions run and the next
        // one throws.
        InNode(*next.node->Graph(), *next.node, [&] {
            if (count == MaxReactions)
                throw Error("the graph runs in a circle");
            next.node.As<IReactiveNode>()->ParentStateChanged(*next.parent, next.state);
        });
    }
}

void SceneFlowGraphSystem::Dispose() {
    // The list is emptied first, so an Unregister during or after this loop finds nothing left to
    // dispose.
    for (const Ref<BaseNode>& node : std::exchange(_nodes, {}))
        if (node)
            node->Dispose();
}

void SceneFlowGraphInstaller::Register(ContainerBuilder& builder) {
    builder.Register<SceneFlowGraphSystem>(Lifetime::Scoped).AsSelf().AsImplementedInterfaces();
    builder.Register<SceneFlowSystemResolver>(Lifetime::Scoped).AsSelf();
    builder.Register<StartContext>(Lifetime::Scoped).AsSelf().AsImplementedInterfaces();
}

} // namespace CodeBase::Flow
