#include "CodeBase/GameplayFeatures/CarControl/CarControlSystem.h"
#include "CodeBase/GameplayFeatures/CarControl/SuspensionVisuals.h"
#include "CodeBase/GameplayFeatures/StartGameNode.h"

namespace CodeBase::GameplayFeatures {
namespace {

using namespace Flow;

/// A drive has no win of its own: the graph hears of its end from a `CarTrigger`.
struct StartCar : StartGameNode<CarComponent, CarControlSystem> {};

struct EndCar : ActionNode, ServiceNode<CarControlSystem> {
    void Run() override { Service().Stop(); }
};

struct OnCarDetected : EntryNode, ExposedReferenceNode<CarTrigger> {
    void OnInit() override {
        ExposedReferenceNode::OnInit();
        ReportOn(ResolvedReference()->OnCarDetected);
    }
};

} // namespace

void RegisterCarControl(Runtime& runtime) {
    runtime.Types()
        .Add<CarComponent, CarControlView, CarTrigger, SpringVisual, SuspensionShockVisual, StartCar, EndCar,
             OnCarDetected>();
}

} // namespace CodeBase::GameplayFeatures
