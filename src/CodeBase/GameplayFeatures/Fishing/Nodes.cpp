/*
 * Connects the hook game to the flow graph with one node to start it and one to stop it, and
 * registers its types with the runtime.
 */
#include "CodeBase/GameplayFeatures/Fishing/FishingControlSystem.h"
#include "CodeBase/GameplayFeatures/StartGameNode.h"

namespace CodeBase::GameplayFeatures {
namespace {

using namespace Flow;

struct StartFishing : StartGameNode<FishingComponent, FishingControlSystem> {
    // The event passed to WinOn is raised through FishingComponent::Completed.
    void OnContext() override { WinOn(ResolvedReference()->OnCompleted); }
};

struct EndFishing : ActionNode, ServiceNode<FishingControlSystem> {
    void Run() override { Service().Stop(); }
};

} // namespace

void RegisterFishing(Runtime& runtime) {
    runtime.Types().Add<FishingComponent, FishingView, HookDetector, HookTargetItem, StartFishing, EndFishing>();
}

} // namespace CodeBase::GameplayFeatures
