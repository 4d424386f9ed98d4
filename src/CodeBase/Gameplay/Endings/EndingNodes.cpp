/*
 * Flow graphs and scene objects reach the endings through these types. One node announces an
 * ending and another finishes it with the data set on the node, both by calls to EndingSystem. In
 * the other direction, the system's OnEnd event starts a level's own graph.
 */
#include "CodeBase/Flow/Graph/Components.h"
#include "CodeBase/Flow/Graph/Nodes.h"
#include "CodeBase/Gameplay/Endings/EndingSystem.h"

namespace CodeBase::Gameplay {
namespace {

using namespace Flow;

struct StartEnding : ActionNode, ServiceNode<EndingSystem> {
    void Run() override { Service().StartEnding(); }
};

// The data is filled in on the node, so each graph can finish with a different text, index and
// picture.
struct StopEnding : ActionNode, ServiceNode<EndingSystem> {
    static void Describe(Type<StopEnding>& type) { type.Base<BaseNode>().Field("data", &StopEnding::data); }

    void Run() override { Service().EndEnding(data); }

    EndingNodeData data;
};

/// Starts the level's game-over graph.
struct FailEndingSceneData : AutoRegisterBehaviour {
    static void Describe(Type<FailEndingSceneData>& type) {
        type.Base<AutoRegisterBehaviour>()
            .Field("endingComponent", &FailEndingSceneData::endingComponent)
            .Inject(&FailEndingSceneData::Initialize);
    }

    void Initialize(EndingSystem& endings) {
        // LoadGameOverCutscene raises OnEnd after it has written the record, so the graph starts
        // with the play time already stopped.
        endings.OnEnd.Subscribe(this, [this] { endingComponent->ManualStart(); });
    }

    Ref<ManualStartFlowComponent> endingComponent;
};

/// An ending as a scene component. Nothing listens to it.
struct EndingComponent : Component, EndingNodeData {
    static void Describe(Type<EndingComponent>& type) {
        type.Base<Component>()
            .Base<EndingNodeData>()
            .Method("StartEnding", &EndingComponent::StartEnding)
            .Method("EndEnding", &EndingComponent::EndEnding);
    }

    void StartEnding() { OnEndingStarted(*this); }
    void EndEnding() { OnEndingEnded(*this); }

    Event<EndingComponent&> OnEndingStarted;
    Event<EndingComponent&> OnEndingEnded;
};

} // namespace

// The nodes and components sit in an unnamed namespace, so other files can reach them only through
// this registration.
void RegisterEndings(Runtime& runtime) {
    runtime.Types().Add<EndingView, StartEnding, StopEnding, FailEndingSceneData, EndingComponent>();
}

} // namespace CodeBase::Gameplay
