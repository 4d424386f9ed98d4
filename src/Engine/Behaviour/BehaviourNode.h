#pragma once

#include "Engine/Assets/AssetStore.h"
#include "Engine/Behaviour/Blackboard.h"

namespace Engine {

/// `Interrupted` gives up the whole branch: unlike a failure, it makes no selector try its next child.
enum class NodeStatus { Running, Success, Failure, Interrupted };

/// A node of a behaviour graph. Every start is followed by exactly one end, whether the node finishes or is aborted.
/// Each agent has nodes of its own, which keep their members for as long as it lives.
class BehaviourNode : public virtual Object {
public:
    /// Starts the node or, if it is running, updates it.
    NodeStatus Tick();
    /// Ends a running node; its next tick starts it anew.
    void ResetStatus();
    bool IsRunning() const { return _isRunning; }

protected:
    /// Unless overridden, the first update is made at once.
    virtual NodeStatus OnStart() { return OnUpdate(); }
    virtual NodeStatus OnUpdate() { return NodeStatus::Success; }
    virtual void OnEnd() {}

    static NodeStatus SuccessIf(bool condition) { return condition ? NodeStatus::Success : NodeStatus::Failure; }
    static NodeStatus RunWhile(bool condition) { return condition ? NodeStatus::Running : NodeStatus::Success; }

private:
    bool _isRunning = false;
};

/// How an action is presented to designers. Bracketed words of the story name its ports.
struct NodeDescription {
    std::string_view name;
    std::string_view story;
    std::string_view category = "Action";
};

/// A leaf that the game supplies.
class ActionNode : public BehaviourNode {
public:
    virtual NodeDescription Description() const = 0;
};

/// What nodes are read with: it ties their ports to one blackboard.
class NodeLoadContext : public AssetLoadContext {
public:
    explicit NodeLoadContext(const Blackboard& blackboard) : _blackboard(blackboard) {}

    static BlackboardVariable& VariableAt(LoadContext& context, std::string_view name, const Json& place);

private:
    const Blackboard& _blackboard;
};

/// A node's link to a variable, written as the variable's name. A port that is left out, or given a number or
/// a boolean, holds a value of its own.
template <class T>
class Port {
public:
    T& operator*() { return _bound ? *_bound : _own; }
    /// For a reference: the members of its target.
    T& operator->() { return **this; }

private:
    friend struct Codec<Port>;

    T* _bound = nullptr;
    T _own{};
};

template <class T>
struct Codec<Port<T>> {
    static void Read(const Json& json, Port<T>& port, LoadContext& context) {
        if (!json.IsString())
            return Codec<T>::Read(json, port._own, context);
        auto* variable = dynamic_cast<Variable<T>*>(&NodeLoadContext::VariableAt(context, json.AsString(), json));
        if (!variable)
            json.Fail("the variable {} is not of the port's type", json.Dump());
        port._bound = &variable->value;
    }
};

} // namespace Engine
