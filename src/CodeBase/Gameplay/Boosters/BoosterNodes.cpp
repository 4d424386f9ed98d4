#include "CodeBase/Flow/List/FlowNode.h"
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

    float time = 0;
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

// Their twins in the list flow.

struct AddSpeedBoostNode : FlowActionNode, SystemNode<SpeedBoosterHandler> {
    static void Describe(Type<AddSpeedBoostNode>& type) {
        type.Base<FlowNode>()
            .Field("time", &AddSpeedBoostNode::time)
            .Field("speedMultiplier", &AddSpeedBoostNode::speedMultiplier);
    }

    std::string_view MenuPath() const override { return "Boosters/Add Speed Boost"; }
    void Run() override { System().EnableBoost(time, speedMultiplier); }

    float time = 0;
    float speedMultiplier = 1;
};

struct AddNpcOutlineBoostNode : FlowActionNode, SystemNode<OutlineBoosterHandler> {
    static void Describe(Type<AddNpcOutlineBoostNode>& type) {
        type.Base<FlowNode>().Field("time", &AddNpcOutlineBoostNode::time);
    }

    std::string_view MenuPath() const override { return "Boosters/Add Npc Outline Boost"; }
    void Run() override { System().EnableBoost(time); }

    float time = 0;
};

struct AddLifeNode : FlowActionNode, SystemNode<LifeBoosterHandler> {
    std::string_view MenuPath() const override { return "Boosters/Add Life"; }
    void Run() override { System().AddLife(); }
};

} // namespace

void RegisterBoosters(Runtime& runtime) {
    runtime.Types().Add<BoosterView, BoostersView, NotificationView, NpcOutlineComponent>();
    runtime.Types().Add<AddSpeedBoost, AddNpcOutlineBoost, AddLife>();
    runtime.Types().Add<AddSpeedBoostNode, AddNpcOutlineBoostNode, AddLifeNode>();
}

} // namespace CodeBase::Gameplay
