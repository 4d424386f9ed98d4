#include "CodeBase/Ad/AdNodes.h"

#include "CodeBase/Ad/AdServices.h"
#include "CodeBase/Flow/Graph/Nodes.h"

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
        Service().ShowRewardedAd({this, [this] { NotifyExecuted(rewardedChildren); }});
    }
    NodeLinks& Output(int port) override { return port == 0 ? children : rewardedChildren; }

    NodeLinks rewardedChildren;
};

struct ShowRewardView : ActionNode, ExposedReferenceNode<RewardedRequestComponent>, ServiceNode<IRewardRequestService> {
    static void Describe(Type<ShowRewardView>& type) {
        type.Base<ExposedReferenceNode>().Field("rewardedChildren", &ShowRewardView::rewardedChildren);
    }

    void Run() override { Service().ShowRewardRequestView({this, &ShowRewardView::Rewarded}); }
    void Rewarded() {
        if (ResolvedReference())
            ResolvedReference()->Rewarded();
        NotifyExecuted(rewardedChildren);
    }
    NodeLinks& Output(int port) override { return port == 0 ? children : rewardedChildren; }

    NodeLinks rewardedChildren;
};

} // namespace

void RewardedRequestComponent::Describe(Type<RewardedRequestComponent>& type) {
    type.Base<Component>()
        .Field("onRewarded", &RewardedRequestComponent::onRewarded)
        .Method("Rewarded", &RewardedRequestComponent::Rewarded);
}

void RegisterAdNodes(Runtime& runtime) {
    runtime.Types().Add<RewardedRequestComponent, HideRewardView, ShowRewardedAd, ShowRewardView>();
}

} // namespace CodeBase::Ad
