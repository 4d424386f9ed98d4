#pragma once

#include "CodeBase/Flow/Graph/IGraphContext.h"
#include "CodeBase/Utility/Installers.h"

namespace CodeBase::Ad {

class IInterstitialHandler : public virtual Interface {
public:
    /// Ends one frame after the advertisement has closed, failed or turned out not to be ready, or after 15 s of game
    /// time. True only if it was shown and closed.
    virtual Task<bool> ShowInterstitial() = 0;
};

class IRewardedAdHandler : public virtual Flow::IGraphContext, public virtual Flow::IFlowSystem {
public:
    /// The callback receives true when the reward is earned, which may be before this returns, and is not called
    /// otherwise.
    virtual void ShowRewardedAd(Callback<bool> callback) = 0;
};

/// A button that offers a rewarded advertisement. Its callback runs once; the button stays until it is hidden.
class IRewardRequestService : public virtual Flow::IGraphContext, public virtual Flow::IFlowSystem {
public:
    virtual void ShowRewardRequestView(Callback<> callback) = 0;
    virtual void HideRewardRequestView() = 0;
};

class AdInstaller : public virtual Utility::IInstaller {
public:
    void Register(ContainerBuilder& builder) override;
};

void RegisterAd(Runtime& runtime);

} // namespace CodeBase::Ad
