#pragma once

#include "CodeBase/Flow/Graph/SceneFlowGraphSystem.h"
#include "CodeBase/Flow/List/FlowNode.h"

namespace CodeBase::Flow {

using FlowSystemResolver = SystemResolver<IFlowSystem>;

class IFlowGraphSystem : public virtual Interface {
public:
    virtual void StartGraphs() = 0;
    /// The first call raises the start signal, whatever it is given. The flag gates only the ticking.
    virtual void SetActive(bool active) = 0;
    virtual void Register(FlowComponent& component) = 0;
    virtual void Unregister(FlowComponent& component) = 0;
};

/// Runs a level's list-flow graphs. A report returns when everything below it has run.
class FlowGraphSystem : public virtual IFlowGraphSystem, public virtual ITick, public virtual IDisposable {
public:
    FlowGraphSystem(ComponentsRegistry& registry, FlowSystemResolver& resolver, StartContext& startContext)
        : _componentsRegistry(registry), _resolver(resolver), _startContext(startContext) {}

    void StartGraphs() override;
    void SetActive(bool active) override;
    void Register(FlowComponent& component) override;
    void Unregister(FlowComponent& component) override;
    void Tick(float deltaTime) override;
    void Dispose() override;

private:
    void InitGraph(FlowComponent& component);
    void HandOutSystems(const FlowComponent& component);
    void OnNodeExecuted(BaseNode& reporter, bool state);
    void Drop(BaseNode& node);

    ComponentsRegistry& _componentsRegistry;
    FlowSystemResolver& _resolver;
    StartContext& _startContext;
    RefList<BaseNode> _nodes;
    bool _isActive = false;
    int _depth = 0;
};

/// Reports once: at the start signal, or when its graph is added to the level.
class OnStartNode : public SystemNode<StartContext> {
public:
    std::string_view MenuPath() const override { return "Entry/On Start"; }

    void Fire() {
        System().OnStart.Unsubscribe(this);
        NotifyExecuted();
    }

private:
    void OnSystem() override { System().OnStart.Subscribe(this, &OnStartNode::Fire); }
};

class SceneFlowInstaller : public virtual Utility::IInstaller {
public:
    void Register(ContainerBuilder& builder) override;
};

void RegisterListFlow(Runtime& runtime);

} // namespace CodeBase::Flow
