/*
 * Provides the ad services that the rest of the game asks for, all on top of one shared AdProxy.
 * The proxy loads the platform's controller, and the handlers fetch it from there at each request,
 * so loading must be finished before the first one. The reward service also owns a panel: showing
 * it stores a callback, a click starts the ad, and the reward uses the callback up. A watching
 * task hides the panel once the requester is gone.
 */
#include "CodeBase/Ad/AdServices.h"

#include "CodeBase/Ad/AdControllers.h"
#include "CodeBase/Ad/AdNodes.h"
#include "CodeBase/ResourceManagement/PanelOwner.h"
#include "CodeBase/Utility/PlatformDetector.h"
#include "CodeBase/Utility/RuntimeConstants.h"
#include "Engine/UI/Widgets.h"

namespace CodeBase::Ad {
namespace {

using namespace ResourceManagement;
namespace Keys = Utility::RuntimeConstants::AssetKeys;

/// Creates the platform's controller.
class AdProxy : public LoadUnit {
public:
    explicit AdProxy(Utility::IPlatformDetector& platformDetector) : _platformDetector(platformDetector) {}

    Task<> LoadAsync() override {
        const char* key = _platformDetector.IsMobile() ? Keys::Ad::MediationAdController : Keys::Ad::DummyAdController;
        // Loading again keeps the controller that exists, so there are never two of them from this
        // proxy.
        if (!_adController)
            _adController = co_await Resources::InstantiateAsync<IAdController>(key);
    }

    // Valid only after LoadAsync has finished, as the reference is empty until then.
    IAdController& ADController() const { return *_adController; }

private:
    Utility::IPlatformDetector& _platformDetector;
    Ref<IAdController> _adController;
};

class InterstitialHandler : public virtual IInterstitialHandler {
public:
    explicit InterstitialHandler(AdProxy& adProxy) : _adProxy(adProxy) {}

    Task<bool> ShowInterstitial() override {
        const bool wasShown = co_await _adProxy.ADController().ShowInterstitial();
        // The caller resumes in a later frame than the one in which the ad ended. This wait also
        // applies when no ad was shown.
        co_await NextFrame();
        co_return wasShown;
    }

private:
    AdProxy& _adProxy;
};

class RewardedAdHandler : public virtual IRewardedAdHandler {
public:
    explicit RewardedAdHandler(AdProxy& adProxy) : _adProxy(adProxy) {}

    void ShowRewardedAd(Callback<bool> callback) override {
        // There is room for one request: a new one replaces the callback of the last.
        _callback = std::move(callback);
        // The callback only ever receives true. An ad that earns nothing is not reported, so
        // callers must not wait for a false.
        _adProxy.ADController().ShowRewarded({this, [this] { _callback(true); }});
    }

private:
    AdProxy& _adProxy;
    Callback<bool> _callback;
};

class RewardRequestView : public Utility::UiPanel {
public:
    static void Describe(Type<RewardRequestView>& type) {
        type.Base<UiPanel>().Field("rewardBtn", &RewardRequestView::rewardBtn);
    }

    Event<>& OnRewardRequested() const { return rewardBtn->OnClick; }

private:
    // The panel is kept when scenes change, so nothing but an explicit Hide takes it off the
    // screen.
    void OnCreate() override { KeepAcrossScenes(Owner()); }

    Ref<Button> rewardBtn;
};

class RewardRequestService : public PanelOwner<RewardRequestView>, public virtual IRewardRequestService {
public:
    explicit RewardRequestService(AdProxy& adProxy) : PanelOwner(Keys::UI::RewardRequestView), _adProxy(adProxy) {}

    Task<> LoadAsync() override {
        // The base has to load the panel first, because View() is needed for the subscription.
        co_await PanelOwner::LoadAsync();
        View().OnRewardRequested().Subscribe(this, &RewardRequestService::RewardRequested);
    }

    void ShowRewardRequestView(Callback<> callback) override {
        _callback = std::move(callback);
        View().Show();
        // The watch for the previous requester must end here. Otherwise, when that one went away,
        // it would hide the panel and drop the callback of the new one.
        _watch.Cancel();
        _watch = HideWithRequester(_callback.Owner());
    }

    void HideRewardRequestView() override {
        View().Hide();
        // Without a callback, a late click starts no ad.
        _callback = {};
    }

private:
    void RewardRequested() {
        // Disarmed first, so that the callback may arm the button again.
        if (_callback)
            _adProxy.ADController().ShowRewarded({this, [this] { std::exchange(_callback, {})(); }});
    }

    /// The panel outlives levels, and must not stay over the menu.
    Task<> HideWithRequester(Handle requester) {
        // The handle turns false when its object is gone, for instance with its level. The wait
        // then ends and the panel is hidden.
        co_await WaitWhile([&] { return static_cast<bool>(requester); });
        HideRewardRequestView();
    }

    AdProxy& _adProxy;
    Callback<> _callback;
    Task<> _watch;
};

} // namespace

void AdInstaller::Register(ContainerBuilder& builder) {
    // Registered as itself too, because the three services take an AdProxy in their constructors.
    // As a singleton it gives them all the same controller; a second instance would load one of
    // its own.
    builder.Register<AdProxy>(Lifetime::Singleton).AsSelf().AsImplementedInterfaces();
    builder.Register<RewardedAdHandler>(Lifetime::Singleton).AsImplementedInterfaces();
    builder.Register<RewardRequestService>(Lifetime::Singleton).AsImplementedInterfaces();
    builder.Register<InterstitialHandler>(Lifetime::Singleton).AsImplementedInterfaces();
}

// Makes the component types known to the runtime, which is separate from registering the services
// in the container above.
void RegisterAd(Runtime& runtime) {
    runtime.Types().Add<MediationAdController, DummyAdController, RewardRequestView>();
    RegisterAdNodes(runtime);
}

} // namespace CodeBase::Ad
