/*
 * Loads behaviour graphs and runs them for agents. A graph keeps its nodes as JSON and builds a
 * fresh tree for each agent, with ports pointing into that agent's own blackboard. The agent
 * builds its tree on the first update and then ticks the root until it finishes or is ended.
 */
#include "Engine/Behaviour/BehaviourAgent.h"

#include "Engine/Behaviour/FlowNodes.h"

#include <utility>

namespace Engine {

void BehaviourGraph::Read(const Json& json, LoadContext& context) {
    json.AllowOnly({"$type", "blackboard", "root"});
    if (const Json* declarations = json.Find("blackboard"))
        _defaults.Declare(*declarations, context);
    _root = json.At("root");
    // The result is thrown away; building once makes mistakes in the nodes surface on loading. The
    // defaults must be declared by now, since ports look up their variables in them.
    Build(_defaults);
}

Owned<BehaviourNode> BehaviourGraph::Build(const Blackboard& blackboard) const {
    NodeLoadContext context(blackboard);
    return OwnedCast<BehaviourNode>(ReadObject(_root, typeid(BehaviourNode), context));
}

void Codec<Behaviour>::Read(const Json& json, Behaviour& behaviour, LoadContext& context) {
    json.AllowOnly({"graph", "variables"});
    behaviour.graph = context.Resolve(json.At("graph"), typeid(BehaviourGraph)).As<BehaviourGraph>();
    CopyContext copyContext;
    // Starts from the defaults, so variables that are not listed keep their default values.
    behaviour.blackboard = behaviour.graph->Defaults().Clone(copyContext);
    if (const Json* variables = json.Find("variables"))
        for (const auto& [name, value] : variables->Fields())
            behaviour.blackboard.At(name, value).Read(value, context);
}

void Codec<Behaviour>::Copy(const Behaviour& from, Behaviour& to, CopyContext& context) {
    to.graph = from.graph;
    // The graph is shared, but each copy needs its own variables.
    to.blackboard = from.blackboard.Clone(context);
}

void BehaviourAgent::Describe(Type<BehaviourAgent>& type) {
    type.Base<Component>().Field("behaviour", &BehaviourAgent::behaviour);
}

void BehaviourAgent::Update() {
    if (!_isRunning || _isUpdating || !behaviour.graph)
        return;
    if (!_root)
        _root = behaviour.graph->Build(behaviour.blackboard);

    // If the tick yields no status, this value stands and the agent carries on next time.
    NodeStatus status = NodeStatus::Running;
    _isUpdating = true;
    Guarded(this, [&] { status = _root->Tick(); });
    _isUpdating = false;

    // Checked before the status, so a restart requested from within a node survives even if that
    // same tick finished the graph.
    if (std::exchange(_mustEnd, false))
        _root->ResetStatus();
    else if (status != NodeStatus::Running)
        _isRunning = false;
}

void BehaviourAgent::End() {
    _isRunning = false;
    // Resetting now would end nodes whose update is still on the stack, so Update does it
    // afterwards.
    if (_isUpdating)
        _mustEnd = true;
    else if (_root)
        _root->ResetStatus();
}

void BehaviourAgent::Restart() {
    // The tree is kept, so nodes retain their members.
    End();
    _isRunning = true;
}

void RegisterBehaviour(Runtime& runtime) {
    runtime.Types().Add<BehaviourGraph, BehaviourAgent>();
    RegisterFlowNodes(runtime);
    RegisterVariableNodes(runtime);
    RegisterSceneNodes(runtime);

    auto& types = runtime.Get<VariableTypes>();
    types.Add<bool>("bool");
    types.Add<int>("int");
    types.Add<float>("float");
    types.Add<std::string>("string");
    types.AddReferences<SceneObject>();
    types.Add<RefList<SceneObject>>("SceneObjects");
}

} // namespace Engine
