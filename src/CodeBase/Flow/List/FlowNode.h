#pragma once

#include "CodeBase/Flow/Graph/Nodes.h"

// The list flow is the older of the two node frameworks, and no scope installs it. It shares the graph flow's file
// format and its way of reporting, but runs a report's children at once, depth first.

namespace CodeBase::Flow {

class FlowComponent;

class FlowNode : public virtual BaseNode {
public:
    static void Describe(Type<FlowNode>& type);

    /// The node's entry in an editor's menu, such as "Logic/If".
    virtual std::string_view MenuPath() const = 0;

    /// An override calls this one first.
    virtual void Initialize(FlowComponent& resolver, Callback<BaseNode&, bool> onExecuted);
    FlowComponent& Resolver() const { return *_flow; }
    /// The node of the same graph copy with that id; an error when there is none.
    FlowNode& GetNode(int id) const;

private:
    void OnInit() final;

    Vec2 position; ///< In an editor.

    Ref<FlowComponent> _flow;
};

class IFlowReactive : public virtual Interface {
public:
    virtual void ParentStateChanged(FlowNode& parent, bool success) = 0;
};

class ISystemRequired : public virtual Interface {
public:
    virtual const std::type_info& GetRequiredSystemType() const = 0;
    virtual void SetSystem(IFlowSystem& system) = 0;
};

struct FlowGraphAsset : Asset {
    static void Describe(Type<FlowGraphAsset>& type);

    NodeList nodes;
};

/// Runs its own copy of a list-flow graph, whose nodes name its `references` by key.
class FlowComponent : public AutoRegisterBehaviour {
public:
    static void Describe(Type<FlowComponent>& type);

    void CopyGraph();
    const NodeList& Graph() const { return _nodes; }
    std::string GraphName() const { return fmt::format("{} on {}", graphAsset->Path(), Owner().Path()); }

    /// The object under the key, or its component; empty when there is no `T` there.
    template <class T>
    Ref<T> GetReferenceValue(const std::string& key) const {
        const auto found = references.find(key);
        if (found == references.end())
            return {};
        const Ref<T> direct = found->second.As<T>();
        const Ref<SceneObject> object = found->second.As<SceneObject>();
        return direct || !object ? direct : object->GetComponent<T>();
    }

    std::map<std::string, Ref<Object>> references;

private:
    Ref<FlowGraphAsset> graphAsset;

    NodeList _nodes;
};

/// Does one thing when a parent reports, then reports success.
class FlowActionNode : public virtual FlowNode, public virtual IFlowReactive {
    virtual void Run() = 0;

    void ParentStateChanged(FlowNode&, bool) final {
        Run();
        NotifyExecuted();
    }
};

class FlowBranchNode : public virtual FlowNode, public BranchNode {
public:
    static void Describe(Type<FlowBranchNode>& type) { type.Base<FlowNode>().Base<BranchNode>(); }
};

template <class T>
class ComponentReferenceNode : public virtual FlowNode {
public:
    static void Describe(Type<ComponentReferenceNode>& type) {
        type.template Base<FlowNode>().Field("blackboardKey", &ComponentReferenceNode::blackboardKey);
    }

    void Initialize(FlowComponent& resolver, Callback<BaseNode&, bool> onExecuted) final {
        FlowNode::Initialize(resolver, std::move(onExecuted));
        _component = resolver.GetReferenceValue<T>(blackboardKey);
        OnResolved();
    }

    /// For tools.
    void RemoveKey(FlowComponent& table) const { table.references.erase(blackboardKey); }

protected:
    const Ref<T>& ResolvedComponent() const { return _component; }
    virtual void OnResolved() {}

private:
    std::string blackboardKey;

    Ref<T> _component;
};

template <class T>
class SystemNode : public virtual FlowNode, public virtual ISystemRequired {
protected:
    T& System() const { return *_system; }
    virtual void OnSystem() {}

private:
    const std::type_info& GetRequiredSystemType() const final { return typeid(T); }
    void SetSystem(IFlowSystem& system) final {
        _system = dynamic_cast<T&>(system);
        OnSystem();
    }

    Ref<T> _system;
};

} // namespace CodeBase::Flow
