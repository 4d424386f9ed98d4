/*
 * Defines the stock graph nodes and registers them with the runtime. Entry nodes subscribe to an
 * event of a scene component in OnInit, and so start a flow. Reactive nodes get a parent's signal
 * in ParentStateChanged, then pass it on, choose an output or wait for Tick. Action nodes have
 * their effect in Run, on the references they expose. State such as a countdown sits in the node
 * itself and lasts from one signal to the next.
 */
#include "CodeBase/Flow/Graph/BuiltInNodes.h"

#include "CodeBase/Flow/Countdown.h"
#include "CodeBase/Flow/Graph/Components.h"
#include "CodeBase/Utility/Log.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/UI/Pointer.h"

namespace CodeBase::Flow {
namespace {

// A click takes the same path as a designer event or InvokeGraphStarter: all of them end in
// ManualStart.
class PointerClickManualStartFlowComponent : public ManualStartFlowComponent, public virtual IPointerClickHandler {
    void OnPointerClick(const PointerEvent&) override { ManualStart(); }
};

struct OnManualStartGraph : EntryNode, ExposedReferenceNode<ManualStartFlowComponent> {
    void OnInit() override {
        // The base version has to run first, since the next line uses the reference.
        ExposedReferenceNode::OnInit();
        ReportOn(ResolvedReference()->OnManualStart);
    }
};

// The enter and exit nodes differ only in the component they listen to. Each still needs a class
// of its own, because graph files name nodes by type.
template <class Trigger>
struct TriggerEntry : EntryNode, ExposedReferenceNode<Trigger> {
    void OnInit() override {
        ExposedReferenceNode<Trigger>::OnInit();
        ReportOn(this->ResolvedReference()->OnTriggered);
    }
};
struct OnTriggerEnterFlow : TriggerEntry<OnTriggerEnterComponent> {};
struct OnTriggerExitFlow : TriggerEntry<OnTriggerExitComponent> {};

struct InvokeGraphStarter : ActionNode, ExposedReferenceNode<ManualStartFlowComponent> {
    void Run() override { ResolvedReference()->ManualStart(); }
};

// Branches by the state that the parent reported; a plain NotifyExecuted() reports true.
struct If : BranchNode, virtual IReactiveNode {
    void ParentStateChanged(BaseNode&, bool success) override { Branch(success); }
};

struct Switch : BranchNode, virtual IReactiveNode {
    static void Describe(Type<Switch>& type) {
        type.Base<BranchNode>()
            .Field("on", &Switch::trueNodes)
            .Field("off", &Switch::falseNodes)
            .Field("isOn", &Switch::isOn);
    }

    // Flips before it branches: with isOn false at the start, the first signal branches with true,
    // the second with false.
    void ParentStateChanged(BaseNode&, bool) override { Branch(isOn = !isOn); }

    bool isOn = false;
};

struct RandomFlow : BranchNode, virtual IReactiveNode {
    static void Describe(Type<RandomFlow>& type) {
        type.Base<BranchNode>()
            .Field("variantOne", &RandomFlow::trueNodes)
            .Field("variantTwo", &RandomFlow::falseNodes);
    }

    void ParentStateChanged(BaseNode&, bool) override { Branch(Random::Range(0, 2) == 0); }
};

/// Times from the first signal; further ones neither restart nor extend it.
struct Delay : virtual BaseNode, virtual IReactiveNode, virtual ITickNode {
    static void Describe(Type<Delay>& type) { type.Base<BaseNode>().Field("delay", &Delay::delay); }

    void ParentStateChanged(BaseNode&, bool) override { countdown.Start(); }
    void Tick(float deltaTime) override {
        // With a delay of 0.5 and ticks of 0.2, it reports in the third tick, at 0.6. The
        // countdown has already been reset by then, so children that lead back here can start it
        // again.
        if (countdown.Ends(deltaTime, delay))
            NotifyExecuted();
    }

    float delay = 0;
    Countdown countdown;
};

/// Passes a signal, then swallows the next ones for the exposed number of seconds.
struct Cooldown : ExposedReferenceNode<float>, virtual IReactiveNode, virtual ITickNode {
    void ParentStateChanged(BaseNode&, bool) override {
        if (countdown.IsRunning())
            return;
        NotifyExecuted();
        countdown.Start();
    }
    // The result is not needed: the signal went out at the start, and the end only lets the next
    // one through.
    void Tick(float deltaTime) override { countdown.Ends(deltaTime, ResolvedReference()); }

    Countdown countdown;
};

struct Debug : ActionNode, ExposedReferenceNode<std::string> {
    void Run() override { Utility::Log::FlowGraph.D(ResolvedReference()); }
};

struct SetActiveObject : ActionNode, ExposedReferenceNode<SceneObject> {
    static void Describe(Type<SetActiveObject>& type) {
        type.Base<ExposedReferenceNode>().Field("setActive", &SetActiveObject::setActive);
    }

    void Run() override { ResolvedReference()->SetActive(setActive); }

    bool setActive = true;
};

struct SetMaterialColor : ActionNode, ExposedReferenceNode<Renderer> {
    static void Describe(Type<SetMaterialColor>& type) {
        type.Base<ExposedReferenceNode>().Field("color", &SetMaterialColor::color);
    }

    // Virtual so that SetMaterialEmission can share Run and change only the property that gets the
    // colour.
    virtual const char* Property() const { return "_BaseColor"; }
    void Run() override { ResolvedReference()->MaterialInstance().SetColor(Property(), color); }

    Color color{0, 0, 0, 0};
};

struct SetMaterialEmission : SetMaterialColor {
    const char* Property() const override { return "_EmissionColor"; }
};

struct SetRigidbodyKinematic : ActionNode, ExposedReferenceNode<Rigidbody> {
    static void Describe(Type<SetRigidbodyKinematic>& type) {
        type.Base<ExposedReferenceNode>().Field("isKinematic", &SetRigidbodyKinematic::isKinematic);
    }

    void Run() override { ResolvedReference()->SetKinematic(isKinematic); }

    bool isKinematic = false;
};

struct PlayAudio : ActionNode, ExposedReferenceNode<AudioSource, AudioClip> {
    void Run() override {
        // Play takes no clip, so the source has to be given it first.
        ResolvedReference1()->SetClip(ResolvedReference2());
        ResolvedReference1()->Play();
    }
};

struct PlayOneShot : ActionNode, ExposedReferenceNode<AudioSource, AudioClip> {
    // The clip goes with the call; unlike PlayAudio, this node does not set the source's own clip.
    void Run() override { ResolvedReference1()->PlayOneShot(ResolvedReference2()); }
};

struct SetAnimatorTrigger : ActionNode, ExposedReferenceNode<Animator, std::string> {
    void Run() override { ResolvedReference1()->SetTrigger(ResolvedReference2()); }
};

} // namespace

void RegisterGraphFlow(Runtime& runtime) {
    // Graph files find nodes here by type name, so a new node in this namespace has to be added to
    // the list as well.
    runtime.Types()
        .Add<SceneFlowGraphAsset, GraphComponent, ManualStartFlowComponent, PointerClickManualStartFlowComponent,
             OnTriggerEnterComponent, OnTriggerExitComponent, OnStartGraph, OnManualStartGraph, OnTriggerEnterFlow,
             OnTriggerExitFlow, InvokeGraphStarter, If, Switch, RandomFlow, Delay, Cooldown, Debug, SetActiveObject,
             SetMaterialColor, SetMaterialEmission, SetRigidbodyKinematic, PlayAudio, PlayOneShot,
             SetAnimatorTrigger>();
}

} // namespace CodeBase::Flow
