/*
 * Checks how interstitials, rewarded advertisements, the reward button and the review link answer
 * their callers. Most tests boot an empty scene as a phone, ask a service for a card, let some
 * seconds pass and close the card with a touch bot. An interstitial answers through a task, a
 * rewarded advertisement through a callback that adds to a shared counter. How long a card stays
 * up before it is closed decides whether a reward is earned, and how long a test waits between
 * cards decides whether the next one is ready.
 */
#include "CodeBase/Ad/AdServices.h"
#include "CodeBase/AppReview/ReviewService.h"
#include "Engine/Ads/AdMediation.h"
#include "Support/Bot.h"
#include "Support/GameTest.h"

namespace CodeBase::Testing {
namespace {

using namespace Ad;

/// Takes every request and never answers, as a mediation that hangs would: no card comes up.
class SilentMediation : public Component, public virtual IAdMediation {
public:
    static void Describe(Type<SilentMediation>& type) { type.Base<Component>(); }

    bool IsInterstitialReady() const override { return true; }
    void ShowInterstitial() override {}
    void ShowRewarded() override {}
    BannerView& GetBannerView(BannerSize size) override { return _banner = {size}; }
    void SetAppReturnAdsEnabled(bool) override {}

private:
    BannerView _banner;
};

class Ads : public GameTest {
protected:
    void BootOnPhone() {
        Subsystem<Platform>().isMobile = true;
        Boot("Empty");
    }
    static Task<bool> Interstitial() { return Service<IInterstitialHandler>().ShowInterstitial(); }
    // The callback gets a bool that is added as 0 or 1, so a refused reward leaves the counter as
    // it was.
    void AskForReward(Object& requester) {
        Service<IRewardedAdHandler>().ShowRewardedAd({&requester, [this](bool earned) { rewards += earned; }});
    }
    void CloseCardAfter(float seconds) {
        Run(seconds);
        finger.Press("CloseAd");
    }

    Bot finger{Bot::Controls::Touch};
    int rewards = 0;
};

TEST_F(Ads, OffMobileEverythingIsGrantedAtOnceUnderACaptionInThePlayersLanguage) {
    // The language is stored before the boot, which reads it: locale 1 is Russian.
    Subsystem<Preferences>().SetString("LanguageSettings", R"({"locale": 1})");
    Boot("Empty");
    const auto caption = [] {
        const SceneObject& shown = Find("Ads/Caption");
        return shown.IsActiveInHierarchy() ? shown.GetComponentInChildren<Text>()->GetText() : "";
    };
    AskForReward(*this);
    EXPECT_EQ(rewards, 1);
    Step();
    EXPECT_EQ(caption(), "Реклама: награда получена");
    const Task<bool> shown = Interstitial();
    // Even when granted at once, an interstitial's task ends a frame later, unlike the reward
    // above, which is counted before the first step.
    EXPECT_FALSE(shown.IsDone());
    Step();
    EXPECT_TRUE(shown.Result());
    EXPECT_EQ(caption(), "Реклама");
    Run(1.1f);
    EXPECT_EQ(caption(), "");
}

TEST_F(Ads, AnInterstitialEndsWhenClosedNotReadyOrFailed) {
    BootOnPhone();
    const Task<bool> closed = Interstitial();
    // The refused second request must leave the first alone: its task still ends with true once
    // the card is closed.
    EXPECT_FALSE(Await(Interstitial(), 0.1f)) << "one is showing already";
    CloseCardAfter(1);
    EXPECT_TRUE(Await(closed, 0.1f));
    EXPECT_FALSE(Await(Interstitial(), 0.1f)) << "the next is not ready yet";

    // Half a minute is let pass so that the refusal below comes from the reward card on the screen
    // and not from an interstitial that is not ready.
    Run(31);
    AskForReward(*this);
    EXPECT_FALSE(Await(Interstitial(), 0.1f)) << "it fails to show over another advertisement";
    CloseCardAfter(0.2f);
    EXPECT_FALSE(Time::IsHeld()) << "every card that came has gone";
}

// The time-out counts game time: a paused game waits for the answer.
TEST_F(Ads, AnUnansweredInterstitialTimesOutAfterFifteenSecondsOfPlay) {
    // The type is registered and the template replaced before the boot, which builds the mediation
    // from them.
    GetRuntime().Types().Add<SilentMediation>();
    Put("ui/MEDIATION_AdController.json", R"({"$type": "Template", "name": "Ads", "components": {
        "SilentMediation": {},
        "MediationAdController": {"adObject": ".", "onCreated": [{"target": ".", "call": "Construct"}]}}})");
    BootOnPhone();
    const Task<bool> unanswered = Interstitial();
    // Twenty seconds at time scale 0 are more than the whole time-out and must not count. Then
    // 14.9 seconds of play leave the task open, and another 0.3 bring it to 15.2 and to false.
    Time::SetScale(0);
    Run(20);
    Time::SetScale(1);
    Run(14.9f);
    EXPECT_FALSE(unanswered.IsDone());
    EXPECT_FALSE(Await(unanswered, 0.3f));
}

// A card covers the screen, so the game stands still beneath it as under a real advertisement, and the countdown
// goes on. The hint's card comes mid-game, with Vantor on his way.
TEST_F(Ads, WhileACardIsUpTheGameHoldsAndGoesOnWhenItCloses) {
    Subsystem<Platform>().isMobile = true;
    Boot("4.House");
    const auto hisPlace = [] { return Find("Vantor").Position(); };
    Vec3 last = hisPlace();
    // The exchange returns the old place and stores the new one. glm::distance takes references,
    // so its second argument reads the new place, and the wait ends once he moves more than 0.01
    // in one frame.
    ASSERT_TRUE(RunUntil([&] { return glm::distance(std::exchange(last, hisPlace()), last) > 0.01f; }));
    finger.Press("HintButton");
    ASSERT_TRUE(RunUntil([] { return Find("Ads/AdCard").IsActiveInHierarchy(); }, 1));
    Step();
    const Vec3 held = hisPlace();
    const double then = Time::Now();
    Run(2.5f);
    EXPECT_EQ(Find<Text>("Ads/AdCard/Window/Countdown").GetText(), "1");
    // The comparison is exact: game time must not advance at all while the countdown runs down.
    EXPECT_EQ(Time::Now(), then);
    EXPECT_EQ(hisPlace(), held);

    finger.Press("CloseAd");
    Run(1);
    EXPECT_GT(Time::Now() - then, 0.9);
    EXPECT_GT(glm::distance(hisPlace(), held), 0.3f);
}

TEST_F(Ads, ARewardNeedsTheWholeCountdownAndALivingRequester) {
    BootOnPhone();
    const auto saysSo = [] { return Find("Ads/AdCard/Window/RewardNote").IsActiveInHierarchy(); };
    AskForReward(*this);
    Step();
    EXPECT_TRUE(saysSo());
    CloseCardAfter(1);
    // The requester is a temporary that dies at the end of this statement. Its card stays up for 4
    // seconds, long enough to earn, yet nothing is paid.
    AskForReward(*MakeOwned<Object>());
    CloseCardAfter(4);
    EXPECT_EQ(rewards, 0);
    AskForReward(*this);
    CloseCardAfter(4);
    EXPECT_EQ(rewards, 1);

    Run(31);
    const Task<bool> closed = Interstitial();
    Step();
    EXPECT_FALSE(saysSo()) << "nothing is to be earned";
    CloseCardAfter(0.2f);
    EXPECT_TRUE(Await(closed, 0.1f));
}

TEST_F(Ads, TheRewardButtonPaysOnceAndGoesWithItsRequester) {
    Boot("Empty");
    auto requester = MakeOwned<Object>();
    Service<IRewardRequestService>().ShowRewardRequestView({requester.get(), [this] { ++rewards; }});
    Step(2);
    Bot mouse;
    // The second press must not pay again, though the button stays up for as long as its requester
    // lives.
    mouse.Press("WatchAd");
    mouse.Press("WatchAd");
    EXPECT_EQ(rewards, 1);
    EXPECT_TRUE(Find("WatchAd").IsActiveInHierarchy());
    requester.reset();
    Step(2);
    EXPECT_FALSE(Find("WatchAd").IsActiveInHierarchy());
}

TEST_F(Ads, AReviewOpensThePlatformsLinkOrElseTheFirst) {
    // The phone's link stands second, so taking the first entry regardless would fail on the
    // second pass. One service serves both passes, which shows that the platform is read at each
    // request.
    Put("configs/ReviewData.json", R"({"$type": "ReviewData", "links": [
        {"platform": "Other", "link": "first"}, {"platform": "Android", "link": "phone"}]})");
    std::string opened;
    Subsystem<Platform>().OnOpenUrl.Subscribe(this, [&](const std::string& url) { opened += url + ' '; });
    AppReview::ReviewService review;
    Await(review.LoadAsync());
    for (const bool isMobile : {false, true}) {
        Subsystem<Platform>().isMobile = isMobile;
        EXPECT_TRUE(Await(review.RequestReview()));
    }
    EXPECT_EQ(opened, "first phone ");
}

} // namespace
} // namespace CodeBase::Testing
