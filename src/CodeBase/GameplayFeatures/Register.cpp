/*
 * Brings the gameplay features into the program in two separate ways. FeatureInstaller registers
 * the systems as services in a container, while RegisterGameplayFeatures adds components, views
 * and graph nodes to the runtime's types. Nodes reach the systems through ServiceNode, so a
 * feature with both needs an entry in both places. The nodes for feature mode itself are defined
 * here too.
 */
#include "CodeBase/GameplayFeatures/Register.h"

#include "CodeBase/Flow/Graph/Nodes.h"
#include "CodeBase/GameplayFeatures/CarControl/CarControlSystem.h"
#include "CodeBase/GameplayFeatures/CombinationLock/LockComponent.h"
#include "CodeBase/GameplayFeatures/Crafting/CraftingSystem.h"
#include "CodeBase/GameplayFeatures/FeatureState.h"
#include "CodeBase/GameplayFeatures/Fishing/FishingControlSystem.h"
#include "CodeBase/GameplayFeatures/FloorTiles/TileSequenceSystem.h"
#include "CodeBase/GameplayFeatures/Football/FootballSystem.h"
#include "CodeBase/GameplayFeatures/ObjectInspection/ObjectInspectionSystem.h"
#include "CodeBase/GameplayFeatures/PC/PcSystem.h"
#include "CodeBase/GameplayFeatures/Reading/ReadingSystem.h"
#include "CodeBase/GameplayFeatures/Timer/TimerFeatureSystem.h"

namespace CodeBase::GameplayFeatures {
namespace {

using namespace Flow;

// Gives the three actions below one set of bases: a reference to a feature and access to the
// service.
struct FeatureAction : ActionNode, ExposedReferenceNode<FeatureComponent>, ServiceNode<FeatureService> {};

struct StartFeature : FeatureAction {
    void Run() override { Service().FeatureStarted(*ResolvedReference()); }
};

struct CompleteFeature : FeatureAction {
    void Run() override { Service().CompleteFeature(); }
};

struct CancelFeature : FeatureAction {
    void Run() override { Service().CancelFeature(); }
};

struct OnFeatureCompleted : EntryNode, ExposedReferenceNode<FeatureComponent> {
    void OnInit() override {
        // The override replaces the base's OnInit, so that has to be called by hand, before the
        // reference is used.
        ExposedReferenceNode::OnInit();
        ReportOn(ResolvedReference()->OnComplete);
    }
};

struct OnFeatureCanceled : ExposedReferenceNode<FeatureComponent> {
    void OnInit() override {
        ExposedReferenceNode::OnInit();
        ResolvedReference()->OnCancel.Subscribe(this, [this] { NotifyExecuted(false); });
    }
};

template <class Service>
decltype(auto) Add(ContainerBuilder& builder) {
    // Registers the class under its own type, which the nodes ask for, and under its interfaces.
    // The builder's result is returned so that a caller can add more types with As.
    return builder.Register<Service>(Lifetime::Scoped).AsSelf().AsImplementedInterfaces();
}

} // namespace

void FeatureInstaller::Register(ContainerBuilder& builder) {
    Add<FeatureViewProxy>(builder);
    // Systems that listen for input are also listed under their listener class, on top of what Add
    // covers.
    Add<FeatureService>(builder).As<Input::PauseActionsListener>();
    Add<ObjectInspectionSystem>(builder).As<Input::LookActionsListener>();
    Add<FootballSystem>(builder).As<Input::PointerListener>();
    Add<CraftingSystem>(builder).As<Input::PointerListener>();
    Add<ReadingSystem>(builder);
    Add<TimerFeatureSystem>(builder);
    Add<CarControlSystem>(builder).As<Input::PlayerActionsListener>();
    Add<FishingControlSystem>(builder).As<Input::PlayerActionsListener>();
    Add<TileSequenceSystem>(builder);
    Add<PcSystem>(builder);
    Add<FeatureState>(builder);
}

void RegisterGameplayFeatures(Runtime& runtime) {
    runtime.Types().Add<FeatureComponent, FeatureView>();
    runtime.Types().Add<StartFeature, CompleteFeature, CancelFeature, OnFeatureCompleted, OnFeatureCanceled>();
    // The combination lock has no entry in the installer above; this call is its only one here.
    RegisterCombinationLock(runtime);
    RegisterCrafting(runtime);
    RegisterObjectInspection(runtime);
    RegisterPc(runtime);
    RegisterReading(runtime);
    RegisterTimer(runtime);
    RegisterFloorTiles(runtime);
    RegisterFootball(runtime);
    RegisterCarControl(runtime);
    RegisterFishing(runtime);
}

} // namespace CodeBase::GameplayFeatures
