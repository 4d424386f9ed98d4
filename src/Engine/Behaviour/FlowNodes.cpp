#include "Engine/Behaviour/FlowNodes.h"

#include "Engine/Core/Time.h"

#include <algorithm>

namespace Engine {
namespace {

using enum NodeStatus;

class Composite : public BehaviourNode {
public:
    static void Describe(Type<Composite>& type) {
        type.Field("children", &Composite::children).Check(&Composite::Validate);
    }

protected:
    void OnEnd() override {
        for (const auto& child : children)
            child->ResetStatus();
    }

    std::vector<Owned<BehaviourNode>> children;

private:
    void Validate() const {
        if (children.empty() || std::ranges::count(children, nullptr, &Owned<BehaviourNode>::get) > 0)
            throw Error("it needs children, none of them null");
    }
};

/// Runs its children one after another for as long as they answer `GoOn`.
template <NodeStatus GoOn>
class Chain : public Composite {
    NodeStatus OnStart() override {
        _current = 0;
        return OnUpdate();
    }

    NodeStatus OnUpdate() override {
        for (; _current < children.size(); ++_current)
            if (const NodeStatus status = children[_current]->Tick(); status != GoOn)
                return status;
        return GoOn;
    }

    std::size_t _current = 0;
};

class Sequence : public Chain<Success> {};
class Selector : public Chain<Failure> {};

/// Updates its children in order, each until it finishes. One that does not succeed aborts the others;
/// with `untilAny`, so does one that does.
class Parallel : public Composite {
public:
    static void Describe(Type<Parallel>& type) { type.Base<Composite>().Field("untilAny", &Parallel::untilAny); }

private:
    NodeStatus OnStart() override {
        _finished.assign(children.size(), false);
        return OnUpdate();
    }

    NodeStatus OnUpdate() override {
        for (std::size_t i = 0; i < children.size(); ++i) {
            const NodeStatus status = _finished[i] ? Running : children[i]->Tick();
            if (status == Running)
                continue;
            if (untilAny || status != Success)
                return status;
            _finished[i] = true;
        }
        return RunWhile(std::ranges::count(_finished, false) > 0);
    }

    bool untilAny = false;
    std::vector<bool> _finished;
};

/// Starts its child again in the update after it has finished, for ever.
class RepeatNode : public DecoratorNode {
public:
    static void Describe(Type<RepeatNode>& type) { type.Base<DecoratorNode>().Name("Repeat"); }

private:
    NodeStatus OnUpdate() override {
        child->Tick();
        return Running;
    }
};

/// Counts the game time of its updates, so it stands still with the graph.
class WaitNode : public BehaviourNode {
public:
    static void Describe(Type<WaitNode>& type) { type.Name("Wait").Field("seconds", &WaitNode::seconds); }

private:
    NodeStatus OnStart() override {
        _left = *seconds;
        return RunWhile(_left > 0);
    }

    NodeStatus OnUpdate() override {
        _left -= Time::Delta();
        return RunWhile(_left > 0);
    }

    Port<float> seconds;
    float _left = 0;
};

} // namespace

void DecoratorNode::Describe(Type<DecoratorNode>& type) {
    type.Field("child", &DecoratorNode::child).Check(&DecoratorNode::Validate);
}

void DecoratorNode::Validate() const {
    if (!child)
        throw Error("it needs a child");
}

void RegisterFlowNodes(Runtime& runtime) {
    runtime.Types().Add<Sequence, Selector, Parallel, RepeatNode, WaitNode>();
}

} // namespace Engine
