/*
 * Connects the ad services to the two kinds of flow, so that a flow can hide or show the reward
 * panel or play a rewarded ad. Each kind has its own set of three nodes, which differ mainly in
 * how they reach the service and the scene component. The showing nodes pass a callback and
 * return; when the reward comes, the callback runs a second list of links, rewardedChildren. A
 * reward view node also tells its RewardedRequestComponent, if it has one.
 */
#include "CodeBase/Ad/AdNodes.h"

#include "CodeBase/Ad/AdServices.h"
#include "CodeBase/Flow/List/FlowNode.h"

namespace CodeBase::Ad {
namespace {

using namespace Flow;

struct HideRewardView : ActionNode, ServiceNode<IRewardRequestService> {
    void Run() override { Service().HideRewardRequestView(); }
};

struct ShowRewardedAd : ActionNode, ServiceNode<IRewardedAdHandler> {
    static void Describe(Type<ShowRewardedAd>& type) {
        type.Base<BaseNode>().Field("rewardedChildren", &ShowRewardedAd::rewardedChildren);
    }

    void Run() override {
        // The reward arrives after Run may long have returned, so these links are run from the
        // callback. It ignores the handler's bool: being called already means that the reward was
        // earned.
        Service().ShowRewardedAd({this, [this] { NotifyExecuted(rewardedChildren); }});
    }
    // Port 0 is the ordinary output; any other number gives the rewarded one.
    NodeLinks& Output(int port) override { return port == 0 ? children : rewardedChildren; }

    NodeLinks rewardedChildren;
};

struct ShowRewardView : ActionNode, ExposedReferenceNode<RewardedRequestComponent>, ServiceNode<IRewardRequestService> {
    static void Describe(Type<ShowRewardView>& type) {
        // The base described here is ExposedReferenceNode, not BaseNode as in ShowRewardedAd,
        // because this node also has a reference to describe.
        type.Base<ExposedReferenceNode>().Field("rewardedChildren", &ShowRewardView::rewardedChildren);
    }

    void Run() override { Service().ShowRewardRequestView({this, &ShowRewardView::Rewarded}); }
    void Rewarded() {
        // The reference is optional. When it is set, the scene's own event runs before the
        // rewarded links, so those links find its effects in place.
        if (ResolvedReference())
            ResolvedReference()->Rewarded();
        NotifyExecuted(rewardedChildren);
    }
    NodeLinks& Output(int port) override { return port == 0 ? children : rewardedChildren; }

    NodeLinks rewardedChildren;
};

// Their twins in the list flow.

struct HideRewardViewNode : FlowActionNode, SystemNode<IRewardRequestService> {
    std::string_view MenuPath() const override { return "Ad/Hide Reward View"; }
    void Run() override { System().HideRewardRequestView(); }
};

// Works as ShowRewardedAd does, but has no Output override; the rewarded links are made known
// through Describe alone.
struct ShowRewardedAdNode : FlowActionNode, SystemNode<IRewardedAdHandler> {
    static void Describe(Type<ShowRewardedAdNode>& type) {
        type.Base<FlowNode>().Field("rewardedChildren", &ShowRewardedAdNode::rewardedChildren);
    }

    std::string_view MenuPath() const override { return "Ad/Show Rewarded"; }
    void Run() override {
        System().ShowRewardedAd({this, [this] { NotifyExecuted(rewardedChildren); }});
    }

    NodeLinks rewardedChildren;
};

struct ShowRewardViewNode : FlowActionNode,
                            ComponentReferenceNode<RewardedRequestComponent>,
                            SystemNode<IRewardRequestService> {
    // The base is ComponentReferenceNode, so that the reference to the component is described
    // along with the links.
    static void Describe(Type<ShowRewardViewNode>& type) {
        type.Base<ComponentReferenceNode>().Field("rewardedChildren", &ShowRewardViewNode::rewardedChildren);
    }

    std::string_view MenuPath() const override { return "Ad/Show Reward View"; }
    void Run() override { System().ShowRewardRequestView({this, &ShowRewardViewNode::Rewarded}); }
    void Rewarded() {
        // Keeps the order of ShowRewardView: first the component, if there is one, then the links.
        // A change to either should be made in both.
        if (ResolvedComponent())
            ResolvedComponent()->Rewarded();
        NotifyExecuted(rewardedChildren);
    }

    NodeLinks rewardedChildren;
};

} // namespace

// The event is private, so it is filled through this description. Describing the method as well
// lets it be called by name.
void RewardedRequestComponent::Describe(Type<RewardedRequestComponent>& type) {
    type.Base<Component>()
        .Field("onRewarded", &RewardedRequestComponent::onRewarded)
        .Method("Rewarded", &RewardedRequestComponent::Rewarded);
}

// Registers the component and both sets of nodes. A new node has to join one of these lists as
// well as being defined above.
void RegisterAdNodes(Runtime& runtime) {
    runtime.Types().Add<RewardedRequestComponent, HideRewardView, ShowRewardedAd, ShowRewardView>();
    runtime.Types().Add<HideRewardViewNode, ShowRewardedAdNode, ShowRewardViewNode>();
}

} // namespace CodeBase::Ad
