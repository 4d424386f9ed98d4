/*
 * Implements the two ad controllers behind IAdController. The mediation one forwards requests to
 * an ad manager and turns its events into results: a task for interstitials, a stored callback for
 * rewards. The dummy one answers at once and merely shows a caption. Both keep their object across
 * scenes.
 */
#include "CodeBase/Ad/AdControllers.h"

#include "CodeBase/Utility/LocalizedWidgets.h"

namespace CodeBase::Ad {

void MediationAdController::Describe(Type<MediationAdController>& type) {
    type.Base<Component>()
        .Field("adObject", &MediationAdController::adObject)
        .Field("noADS", &MediationAdController::noADS)
        .Field("onCreated", &MediationAdController::onCreated)
        .Method("Construct", &MediationAdController::Construct);
}

void MediationAdController::OnCreate() {
    KeepAcrossScenes(Owner());
    onCreated();
}

// Until this has run, _manager is empty and the guarded methods do nothing or return false. The
// reward event is subscribed once, here, and runs whichever callback was stored last.
void MediationAdController::Construct() {
    _manager = adObject;
    CreateBanner(BannerSize::Standard);
    _manager->OnRewardedCompleted.Subscribe(this, [this] { _onRewarded(); });
}

void MediationAdController::CreateBanner(BannerSize size) {
    // The old view is switched off before the pointer moves on. Nothing here switches the new one
    // on, so ShowBanner has to be called after a change of size.
    HideBanner();
    _bannerView = &_manager->GetBannerView(size);
    SetBannerPosition(BannerPosition::TopCenter);
}

void MediationAdController::ShowBanner() {
    if (_manager && !noADS)
        _bannerView->active = true;
}

void MediationAdController::HideBanner() {
    if (_manager && _bannerView)
        _bannerView->active = false;
}

Task<bool> MediationAdController::ShowInterstitial() {
    // A second request is refused while one is waiting, since both would take the same closing
    // event for their own.
    if (!_manager || noADS || !_manager->IsInterstitialReady() || _interstitialShowing)
        co_return false;

    _interstitialShowing = true;
    CompletionSource<bool> outcome;
    Object listener; // Its subscriptions end with this request.
    // Subscribed before the ad is shown, so an event raised during that call is not missed.
    _manager->OnInterstitialClosed.Subscribe(&listener, [&] { outcome.SetResult(true); });
    _manager->OnInterstitialFailedToShow.Subscribe(&listener, [&] { outcome.SetResult(false); });
    _manager->ShowInterstitial();

    // Without a limit, an ad that never reports back would block the caller for good. A request
    // made at time 100 gives up at 115.
    const double deadline = Time::Now() + InterstitialTimeout;
    co_await WaitUntil([&] { return outcome.IsDone() || Time::Now() >= deadline; });
    _interstitialShowing = false;
    // After a timeout there is no result to read, so the first test must come first; the answer is
    // then false.
    co_return outcome.IsDone() && outcome.GetTask().Result();
}

void MediationAdController::ShowRewarded(Callback<> callback) {
    // With ads turned off the reward is granted at once, without asking the manager.
    if (noADS) {
        callback();
        return;
    }
    // Stored before the ad is shown, because the completion event runs it. A newer request
    // replaces an older one.
    _onRewarded = std::move(callback);
    if (_manager)
        _manager->ShowRewarded();
}

void DummyAdController::Describe(Type<DummyAdController>& type) {
    type.Base<Component>()
        .Field("text", &DummyAdController::text)
        .Field("interstitialCaption", &DummyAdController::interstitialCaption)
        .Field("rewardedCaption", &DummyAdController::rewardedCaption)
        .Field("noAds", &DummyAdController::noAds);
}

void DummyAdController::OnCreate() {
    KeepAcrossScenes(Owner());
    text->Owner().SetActive(false);
}

Task<bool> DummyAdController::ShowInterstitial() {
    // The routine is not awaited: the caller gets its answer while the caption is still on the
    // screen.
    StartRoutine(ShowText(interstitialCaption));
    co_return true;
}

void DummyAdController::ShowRewarded(Callback<> callback) {
    StartRoutine(ShowText(rewardedCaption));
    callback();
}

Task<> DummyAdController::ShowText(Utility::LocalizedStringWrapper caption) {
    // Only the caption is left out; ShowRewarded still runs its callback.
    if (noAds)
        co_return;
    text->SetWrapper(caption);
    text->Owner().SetActive(true);
    co_await Delay(1);
    text->Owner().SetActive(false);
}

} // namespace CodeBase::Ad
