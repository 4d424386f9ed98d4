#pragma once

#include "CodeBase/Flow/Graph/GraphComponent.h"
#include "CodeBase/Flow/LifeCycle.h"
#include "CodeBase/Flow/SystemResolver.h"
#include "CodeBase/Utility/Installers.h"

#include <deque>

namespace CodeBase::Flow {

/// The level's start signal.
class StartContext : public virtual IGraphContext, public virtual IFlowSystem {
public:
    /// Only the first call raises it.
    void Start() {
        if (!std::exchange(_isStarted, true))
            OnStart();
    }

    Event<> OnStart;

private:
    bool _isStarted = false;
};

using SceneFlowSystemResolver = SystemResolver<IGraphContext>;

class ISceneFlowGraphSystem : public virtual Interface {
public:
    /// Sets up the level's graphs and hands their nodes their services.
    virtual void StartGraphs() = 0;
    /// The first activation raises the start signal. The flag gates only the ticking of waiting nodes.
    virtual void SetActive(bool active) = 0;
    /// Adds the graph of an object made while the level runs, and fires its start entries.
    virtual void Register(GraphComponent& component) = 0;
    virtual void Unregister(GraphComponent& component) = 0;
};

/// Runs a level's graphs. The children of a report run breadth first, before the outermost report returns.
class SceneFlowGraphSystem : public virtual ISceneFlowGraphSystem, public virtual ITick, public virtual IDisposable {
public:
    SceneFlowGraphSystem(ComponentsRegistry& registry, SceneFlowSystemResolver& resolver, StartContext& startContext)
        : _componentsRegistry(registry), _resolver(resolver), _startContext(startContext) {}

    void StartGraphs() override;
    void SetActive(bool active) override;
    void Register(GraphComponent& component) override;
    void Unregister(GraphComponent& component) override;
    void Tick(float deltaTime) override;
    void Dispose() override;

private:
    struct NodeExecution {
        Ref<BaseNode> node;
        Ref<BaseNode> parent;
        bool state;
    };

    void InitGraph(GraphComponent& component);
    void HandOutServices(const GraphComponent& component);
    void OnNodeExecuted(BaseNode& node, bool state);
    void ProcessQueue();

    ComponentsRegistry& _componentsRegistry;
    SceneFlowSystemResolver& _resolver;
    StartContext& _startContext;
    RefList<BaseNode> _nodes;
    RefList<ITickNode> _tickNodes;
    std::deque<NodeExecution> _executionQueue;
    bool _isActive = false;
    bool _isProcessing = false;
};

class SceneFlowGraphInstaller : public virtual Utility::IInstaller {
public:
    void Register(ContainerBuilder& builder) override;
};

} // namespace CodeBase::Flow
