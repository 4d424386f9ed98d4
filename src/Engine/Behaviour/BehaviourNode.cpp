/*
 * Pairs each node's start with one end and resolves variable names for ports.
 */
#include "Engine/Behaviour/BehaviourNode.h"

#include <utility>

namespace Engine {

NodeStatus BehaviourNode::Tick() {
    // The flag is set before OnStart, so a reset during the start still calls OnEnd.
    const NodeStatus status = std::exchange(_isRunning, true) ? OnUpdate() : OnStart();
    if (status != NodeStatus::Running)
        ResetStatus();
    return status;
}

void BehaviourNode::ResetStatus() {
    // Clearing the flag first makes repeated or nested resets harmless.
    if (std::exchange(_isRunning, false))
        OnEnd();
}

BlackboardVariable& NodeLoadContext::VariableAt(LoadContext& context, std::string_view name, const Json& place) {
    const auto* graphContext = dynamic_cast<NodeLoadContext*>(&context);
    if (!graphContext)
        place.Fail("a variable can be named only inside a behaviour graph");
    return graphContext->_blackboard.At(name, place);
}

} // namespace Engine
