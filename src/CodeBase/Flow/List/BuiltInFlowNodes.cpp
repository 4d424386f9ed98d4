/*
 * Supplies the list flow's stock nodes and registers them with the runtime. Nodes bound to a
 * component look it up by key in Initialize and then get OnResolved, which is where entry nodes
 * subscribe to the component's event. Action nodes only fill in Run; their base reports success
 * afterwards. DelayNode and WhenAllNode carry state from one report to a later one, which is kept
 * in the component's own copy of the graph.
 */
#include "CodeBase/Flow/Countdown.h"
#include "CodeBase/Flow/Graph/Components.h"
#include "CodeBase/Flow/List/FlowGraphSystem.h"
#include "CodeBase/Utility/Log.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Audio/AudioSource.h"

namespace CodeBase::Flow {
namespace {

// The key must lead to a component, since OnResolved uses it without a test for an empty one.
struct OnManualStartNode : EntryNode, ComponentReferenceNode<ManualStartFlowComponent> {
    std::string_view MenuPath() const override { return "Entry/On Manual Start"; }
    void OnResolved() override { ReportOn(ResolvedComponent()->OnManualStart); }
};

struct InvokeFlowNode : FlowActionNode, ComponentReferenceNode<ManualStartFlowComponent> {
    std::string_view MenuPath() const override { return "Entry/Invoke Flow"; }
    // This node's own report follows once ManualStart has returned.
    void Run() override { ResolvedComponent()->ManualStart(); }
};

struct OnTriggerEnterNode : EntryNode, ComponentReferenceNode<OnTriggerEnterComponent> {
    std::string_view MenuPath() const override { return "Events/On Trigger Enter"; }
    // ReportOn drops whatever the event passes along, so children learn only that it was raised.
    void OnResolved() override { ReportOn(ResolvedComponent()->OnTriggered); }
};

// Takes any report, success or failure, as the signal to start. Time counts only in Tick, which
// the system calls while it is active, so a deactivated system holds the delay where it is.
struct DelayNode : virtual FlowNode, virtual IFlowReactive, virtual ITickNode {
    static void Describe(Type<DelayNode>& type) { type.Base<FlowNode>().Field("delay", &DelayNode::delay); }

    std::string_view MenuPath() const override { return "Time/Delay"; }
    void ParentStateChanged(FlowNode&, bool) override { countdown.Start(); }
    void Tick(float deltaTime) override {
        if (countdown.Ends(deltaTime, delay))
            NotifyExecuted();
    }

    float delay = 0;
    Countdown countdown;
};

struct IfNode : FlowBranchNode, virtual IFlowReactive {
    std::string_view MenuPath() const override { return "Logic/If"; }
    // The parent's state picks the side but is not passed on: a failed report runs falseNodes, and
    // these receive success, the default state of Branch.
    void ParentStateChanged(FlowNode&, bool success) override { Branch(success); }
};

struct RandomNode : FlowBranchNode, virtual IFlowReactive {
    std::string_view MenuPath() const override { return "Logic/Random"; }
    // A draw of 0 goes to trueNodes, any other to falseNodes; the parent's state plays no part.
    void ParentStateChanged(FlowNode&, bool) override { Branch(Random::Range(0, 2) == 0); }
};

/// Reports when the latest report of every one of its parents was a success, and then starts over.
struct WhenAllNode : virtual FlowNode, virtual IFlowReactive {
    std::string_view MenuPath() const override { return "Logic/When All"; }
    // With parents 3 and 5, a success from 3 alone is not enough. If 3 then fails, its entry is
    // overwritten, and a success from 5 still waits for a new success from 3.
    void ParentStateChanged(FlowNode& parent, bool success) override {
        triggeredParents[parent.NodeID()] = success;
        // Indexing adds false for a parent that has not reported yet, so silence counts as no
        // success.
        if (!std::ranges::all_of(Parents(), [&](int id) { return triggeredParents[id]; }))
            return;
        // Cleared before reporting, because the children run inside NotifyExecuted and may report
        // back to this node; clearing afterwards would wipe out what they recorded.
        triggeredParents.clear();
        NotifyExecuted();
    }

    std::map<int, bool> triggeredParents;
};

struct DebugLogNode : FlowActionNode {
    static void Describe(Type<DebugLogNode>& type) {
        type.Base<FlowNode>().Field("debugMessage", &DebugLogNode::debugMessage);
    }

    std::string_view MenuPath() const override { return "Logic/Debug Log"; }
    void Run() override { Utility::Log::FlowGraph.D(debugMessage); }

    std::string debugMessage = "debug message";
};

struct SetActiveObjectNode : FlowActionNode, ComponentReferenceNode<SceneObject> {
    static void Describe(Type<SetActiveObjectNode>& type) {
        type.Base<ComponentReferenceNode>().Field("active", &SetActiveObjectNode::active);
    }

    std::string_view MenuPath() const override { return "Objects/Set Active"; }
    // With no object under the key nothing is switched, yet the base still reports success and the
    // graph goes on.
    void Run() override {
        if (ResolvedComponent())
            ResolvedComponent()->SetActive(active);
    }

    bool active = false;
};

struct PlayAudioNode : FlowActionNode, ComponentReferenceNode<AudioSource> {
    std::string_view MenuPath() const override { return "Audio/Play Audio"; }
    // A source that is already playing is left alone rather than restarted. The report does not
    // wait for the sound to end.
    void Run() override {
        if (ResolvedComponent() && !ResolvedComponent()->IsPlaying())
            ResolvedComponent()->Play();
    }
};

struct PlayOneShotNode : FlowActionNode, ComponentReferenceNode<AudioSource> {
    static void Describe(Type<PlayOneShotNode>& type) {
        type.Base<ComponentReferenceNode>().Field("clip", &PlayOneShotNode::clip);
    }

    std::string_view MenuPath() const override { return "Audio/Play One Shot"; }
    // Has no IsPlaying test, unlike PlayAudioNode, so every report plays the clip again.
    void Run() override {
        if (ResolvedComponent())
            ResolvedComponent()->PlayOneShot(clip);
    }

    Ref<AudioClip> clip;
};

struct AnimatorTriggerNode : FlowActionNode, ComponentReferenceNode<Animator> {
    static void Describe(Type<AnimatorTriggerNode>& type) {
        type.Base<ComponentReferenceNode>().Field("triggerName", &AnimatorTriggerNode::triggerName);
    }

    std::string_view MenuPath() const override { return "Animation/Set Animator Trigger"; }
    void Run() override {
        if (ResolvedComponent())
            ResolvedComponent()->SetTrigger(triggerName);
    }

    std::string triggerName;
};

} // namespace

// The nodes above are local to this source file, so this list is their only way out: a new kind of
// node has to be added here.
void RegisterListFlow(Runtime& runtime) {
    runtime.Types()
        .Add<FlowGraphAsset, FlowComponent, OnStartNode, OnManualStartNode, InvokeFlowNode, OnTriggerEnterNode,
             DelayNode, IfNode, RandomNode, WhenAllNode, DebugLogNode, SetActiveObjectNode, PlayAudioNode,
             PlayOneShotNode, AnimatorTriggerNode>();
}

} // namespace CodeBase::Flow
