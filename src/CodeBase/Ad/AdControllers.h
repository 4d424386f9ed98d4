#pragma once

#include "CodeBase/Utility/Common.h"
#include "CodeBase/Utility/Localization.h"
#include "Engine/Ads/AdMediation.h"
#include "Engine/Scene/DesignerEvent.h"

namespace CodeBase::Utility {
class LocalizedText;
}

namespace CodeBase::Ad {

class IAdController : public virtual Interface {
public:
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    /// True when one was shown and closed.
    virtual Task<bool> ShowInterstitial() = 0;
    /// The callback runs only when the reward is earned.
    virtual void ShowRewarded(Callback<> callback) = 0;
};

/// The controller of phones. It serves nothing until its template's "onCreated" has called `Construct`.
class MediationAdController : public Component, public virtual IAdController {
public:
    static void Describe(Type<MediationAdController>& type);

    void Construct();
    void ShowBanner() override;
    void HideBanner() override;
    Task<bool> ShowInterstitial() override;
    void ShowRewarded(Callback<> callback) override;

    void CreateBanner(BannerSize size);
    void SetBannerSize(BannerSize size) { CreateBanner(size); }
    void SetBannerPosition(BannerPosition position) { _bannerView->position = position; }
    void ChangeAppReturnState() { _manager->SetAppReturnAdsEnabled(_isAppReturnEnable = !_isAppReturnEnable); }

private:
    static constexpr float InterstitialTimeout = 15;

    void OnCreate() override;

    Ref<IAdMediation> adObject;
    bool noADS = false;
    DesignerEvent onCreated;

    Ref<IAdMediation> _manager;
    BannerView* _bannerView = nullptr;
    Callback<> _onRewarded;
    bool _isAppReturnEnable = false;
    bool _interstitialShowing = false;
};

/// The controller of every other platform: it grants everything at once, and shows a caption for a second.
class DummyAdController : public Component, public virtual IAdController {
public:
    static void Describe(Type<DummyAdController>& type);

    void ShowBanner() override {}
    void HideBanner() override {}
    Task<bool> ShowInterstitial() override;
    void ShowRewarded(Callback<> callback) override;

private:
    void OnCreate() override;
    Task<> ShowText(Utility::LocalizedStringWrapper caption);

    Ref<Utility::LocalizedText> text;
    Utility::LocalizedStringWrapper interstitialCaption;
    Utility::LocalizedStringWrapper rewardedCaption;
    bool noAds = false;
};

} // namespace CodeBase::Ad
