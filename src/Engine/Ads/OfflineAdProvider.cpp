#include "Engine/Ads/AdMediation.h"
#include "Engine/Core/Time.h"
#include "Engine/UI/Widgets.h"

namespace Engine {
namespace {

/// Shows a placeholder card in place of an advertisement, and touches no network. The card can be closed at any time;
/// the reward is earned by closing it after its countdown, which a note says on a rewarded card. While the card is up
/// game time stands still, as a full-screen advertisement suspends a game; the countdown runs on unscaled time. Banners
/// are kept but not drawn.
class OfflineAdProvider : public Component, public virtual IAdMediation {
public:
    static void Describe(Type<OfflineAdProvider>& type) {
        type.Base<Component>()
            .Field("card", &OfflineAdProvider::card)
            .Field("countdown", &OfflineAdProvider::countdown)
            .Field("closeButton", &OfflineAdProvider::closeButton)
            .Field("rewardNote", &OfflineAdProvider::rewardNote)
            .Field("duration", &OfflineAdProvider::duration)
            .Field("reloadTime", &OfflineAdProvider::reloadTime);
    }

    bool IsInterstitialReady() const override { return Time::UnscaledNow() >= _readyAt; }

    void ShowInterstitial() override {
        if (card->IsActiveSelf())
            OnInterstitialFailedToShow("Another advertisement is showing");
        else
            Show(false);
    }

    void ShowRewarded() override {
        if (!card->IsActiveSelf())
            Show(true);
    }

    BannerView& GetBannerView(BannerSize size) override { return _banner = {size}; }
    void SetAppReturnAdsEnabled(bool) override {}

private:
    void OnCreate() override { closeButton->OnClick.Subscribe(this, &OfflineAdProvider::Close); }

    void Show(bool isRewarded) {
        _isRewarded = isRewarded;
        if (rewardNote)
            rewardNote->SetActive(isRewarded);
        card->SetActive(true);
        _hold.emplace();
        _counting = CountDown();
    }

    Task<> CountDown() {
        for (int left = duration; left > 0; --left) {
            countdown->SetText(std::to_string(left));
            co_await DelayUnscaled(1);
        }
        countdown->SetText("0");
    }

    void Close() {
        const bool wasWatched = _counting.IsDone();
        _counting.Cancel();
        card->SetActive(false);
        _hold.reset();
        if (!_isRewarded) {
            _readyAt = Time::UnscaledNow() + reloadTime;
            OnInterstitialClosed();
            return;
        }
        if (wasWatched)
            OnRewardedCompleted();
        OnRewardedClosed();
    }

    Ref<SceneObject> card;
    Ref<Text> countdown;
    Ref<Button> closeButton;
    Ref<SceneObject> rewardNote; ///< Optional.
    int duration = 3;
    /// How long after an interstitial the next is not ready.
    float reloadTime = 30;

    Task<> _counting;
    std::optional<Time::Hold> _hold; ///< Goes with the card, or with the provider.
    BannerView _banner;
    double _readyAt = 0;
    bool _isRewarded = false;
};

} // namespace

void RegisterAds(Runtime& runtime) {
    runtime.Types().Add<OfflineAdProvider>();
}

} // namespace Engine
