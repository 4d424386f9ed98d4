#pragma once

#include "Engine/Core/Runtime.h"

#include <string>

namespace Engine {

enum class BannerSize { Standard, Large };
enum class BannerPosition { TopCenter, BottomCenter };

struct BannerView {
    BannerSize size = BannerSize::Standard;
    BannerPosition position = BannerPosition::BottomCenter;
    bool active = false;
};

/// What the game asks of whoever serves its advertisements.
class IAdMediation : public virtual Interface {
public:
    virtual bool IsInterstitialReady() const = 0;
    /// Closed or failed-to-show follows every request made while one was ready.
    virtual void ShowInterstitial() = 0;
    virtual void ShowRewarded() = 0;
    virtual BannerView& GetBannerView(BannerSize size) = 0;
    virtual void SetAppReturnAdsEnabled(bool enabled) = 0;

    Event<> OnInterstitialClosed;
    Event<const std::string&> OnInterstitialFailedToShow;
    /// The reward is earned.
    Event<> OnRewardedCompleted;
    Event<> OnRewardedClosed;
};

void RegisterAds(Runtime& runtime);

} // namespace Engine
