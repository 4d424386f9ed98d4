#pragma once

#include "Engine/Behaviour/BehaviourNode.h"

namespace Engine {

/// A node with one child, which ends when it does.
class DecoratorNode : public BehaviourNode {
public:
    static void Describe(Type<DecoratorNode>& type);

protected:
    NodeStatus OnUpdate() override { return child->Tick(); }
    void OnEnd() override { child->ResetStatus(); }

    Owned<BehaviourNode> child;

private:
    void Validate() const;
};

/// Sequence, Selector, Parallel, Repeat and Wait.
void RegisterFlowNodes(Runtime& runtime);
/// Condition, Set, While, RestartOnChange and Switch.
void RegisterVariableNodes(Runtime& runtime);
/// Animate and Align.
void RegisterSceneNodes(Runtime& runtime);

} // namespace Engine
