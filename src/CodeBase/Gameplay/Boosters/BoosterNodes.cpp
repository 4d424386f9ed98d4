/*
 * Defines the graph nodes that grant boosters. Each node holds only its settings, which `Describe`
 * binds by name, and passes them to the handler that `Service` finds. The handlers keep all
 * running state, so a node can run again and simply restarts its boost.
 */
#include "CodeBase/Flow/Graph/Nodes.h"
#include "CodeBase/Gameplay/Boosters/Boosters.h"

namespace CodeBase::Gameplay {
namespace {

using namespace Flow;

struct AddSpeedBoost : ActionNode, ServiceNode<SpeedBoosterHandler> {
    static void Describe(Type<AddSpeedBoost>& type) {
        type.Base<BaseNode>()
            .Field("time", &AddSpeedBoost::time)
            .Field("speedMultiplier", &AddSpeedBoost::speedMultiplier);
    }

    void Run() override { Service().EnableBoost(time, speedMultiplier); }

    // Seconds. Left at 0, the boost ends as soon as the first countdown takes it below zero.
    float time = 0;
    // 1 is also the value that the handler restores at the end.
    float speedMultiplier = 1;
};

struct AddNpcOutlineBoost : ActionNode, ServiceNode<OutlineBoosterHandler> {
    static void Describe(Type<AddNpcOutlineBoost>& type) {
        type.Base<BaseNode>().Field("time", &AddNpcOutlineBoost::time);
    }

    void Run() override { Service().EnableBoost(time); }

    float time = 0;
};

struct AddLife : ActionNode, ServiceNode<LifeBoosterHandler> {
    void Run() override { Service().AddLife(); }
};

} // namespace

// The nodes are local to this file, so they can be registered nowhere else.
void RegisterBoosters(Runtime& runtime) {
    runtime.Types().Add<BoosterView, BoostersView, NotificationView, NpcOutlineComponent, BoosterOffer>();
    runtime.Types().Add<AddSpeedBoost, AddNpcOutlineBoost, AddLife>();
}

} // namespace CodeBase::Gameplay
