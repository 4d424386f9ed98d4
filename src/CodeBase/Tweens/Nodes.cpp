/*
 * Provides flow nodes that move, turn or shake something in the scene and let the flow go on once
 * that has ended. When a parent's state changes, a node checks its reference, starts its run and
 * calls NotifyExecuted after it. The pattern appears twice, as RunNode for the graph flow and as
 * TweenNode for the list flow. Position and rotation nodes differ mainly in the tween function
 * they run.
 */
#include "CodeBase/Flow/List/FlowNode.h"

#include "CodeBase/Tweens/Register.h"
#include "CodeBase/Tweens/Tween.h"

namespace CodeBase::Tweens {
namespace {

using namespace Flow;

/// Starts a run on its reference, if that still exists, and reports when the run has ended.
template <class... References>
struct RunNode : ExposedReferenceNode<References...>, virtual IReactiveNode {
    virtual Task<> Run() = 0;

    // The new state is ignored, so a change either way starts a run. Without a reference nothing
    // runs and NotifyExecuted is not called.
    void ParentStateChanged(BaseNode&, bool) final {
        if (this->ResolvedReference())
            ReportAfter(Run());
    }

    // Takes the task by value, so the coroutine keeps it alive while it waits.
    Task<> ReportAfter(Task<> run) {
        co_await run;
        this->NotifyExecuted();
    }
};

struct TweenPosition : RunNode<SceneObject>, Tween {
    static void Describe(Type<TweenPosition>& type) {
        DescribeTiming(type.Base<ExposedReferenceNode>()).Field("from", &Tween::from).Field("to", &Tween::to);
    }

    Task<> Run() override { return RunPositionTween(*ResolvedReference(), *this); }
};

struct TweenRotation : RunNode<SceneObject>, Tween {
    static void Describe(Type<TweenRotation>& type) {
        DescribeTiming(type.Base<ExposedReferenceNode>()).Field("fromEuler", &Tween::from).Field("toEuler", &Tween::to);
    }

    Task<> Run() override { return RunRotationTween(*ResolvedReference(), *this); }
};

template <auto RunTween>
struct ExposedTween : RunNode<SceneObject, TweenDataComponent> {
    static void Describe(Type<ExposedTween>& type) {
        type.template Base<ExposedReferenceNode>().Field("fromEnd", &ExposedTween::fromEnd);
    }

    // The first reference is the object to move, the second holds the tween; the node itself adds
    // only fromEnd.
    Task<> Run() override { return RunTween(*ResolvedReference1(), ResolvedReference2()->Directed(fromEnd)); }

    bool fromEnd = false;
};

// Gives each use of the template a type name of its own to register.
struct TweenPositionExposed : ExposedTween<RunPositionTween> {};
struct TweenRotationExposed : ExposedTween<RunRotationTween> {};

struct ShakingTransform : RunNode<ShakingDataComponent> {
    Task<> Run() override { return ResolvedReference()->Shake(); }
};

// Their twins in the list flow.

template <auto RunTween>
struct TweenNode : ComponentReferenceNode<SceneObject>, virtual IFlowReactive, Tween {
    void ParentStateChanged(FlowNode&, bool) override {
        if (ResolvedComponent())
            RunAndReport();
    }

    Task<> RunAndReport() {
        co_await RunTween(*ResolvedComponent(), *this);
        NotifyExecuted();
    }
};

struct TweenPositionNode : TweenNode<RunPositionTween> {
    static void Describe(Type<TweenPositionNode>& type) {
        DescribeTiming(type.Base<ComponentReferenceNode>()).Field("from", &Tween::from).Field("to", &Tween::to);
    }

    std::string_view MenuPath() const override { return "Tween/Position"; }
};

struct TweenRotationNode : TweenNode<RunRotationTween> {
    static void Describe(Type<TweenRotationNode>& type) {
        DescribeTiming(type.Base<ComponentReferenceNode>())
            .Field("fromEuler", &Tween::from)
            .Field("toEuler", &Tween::to);
    }

    // Set in the body because duration belongs to the Tween base, and a constructor's initialiser
    // list cannot name a base's member.
    TweenRotationNode() { duration = 1; }

    std::string_view MenuPath() const override { return "Tween/Rotation"; }
};

} // namespace

// Has to be in this file, because the node types are in an unnamed namespace and cannot be named
// elsewhere.
void RegisterTweens(Runtime& runtime) {
    runtime.Types().Add<TweenDataComponent, ShakingDataComponent>();
    runtime.Types().Add<TweenPosition, TweenRotation, TweenPositionExposed, TweenRotationExposed, ShakingTransform>();
    runtime.Types().Add<TweenPositionNode, TweenRotationNode>();
}

} // namespace CodeBase::Tweens
