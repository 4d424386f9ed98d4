#include "CodeBase/Ad/AdServices.h"
#include "CodeBase/AppReview/ReviewService.h"
#include "Support/Bot.h"
#include "Support/GameTest.h"

namespace CodeBase::Testing {
namespace {

using namespace Ad;

class Ads : public GameTest {
protected:
    void BootOnPhone() {
        Subsystem<Platform>().isMobile = true;
        Boot("Empty");
    }
    static Task<bool> Interstitial() { return Service<IInterstitialHandler>().ShowInterstitial(); }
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
    EXPECT_FALSE(shown.IsDone());
    Step();
    EXPECT_TRUE(shown.Result());
    EXPECT_EQ(caption(), "Реклама");
    Run(1.1f);
    EXPECT_EQ(caption(), "");
}

TEST_F(Ads, AnInterstitialEndsWhenClosedNotReadyFailedOrTimedOut) {
    BootOnPhone();
    const Task<bool> closed = Interstitial();
    EXPECT_FALSE(Await(Interstitial(), 0.1f)) << "one is showing already";
    CloseCardAfter(1);
    EXPECT_TRUE(Await(closed, 0.1f));
    EXPECT_FALSE(Await(Interstitial(), 0.1f)) << "the next is not ready yet";

    Run(31);
    AskForReward(*this);
    EXPECT_FALSE(Await(Interstitial(), 0.1f)) << "it fails to show over another advertisement";
    CloseCardAfter(0.2f);

    const Task<bool> leftOpen = Interstitial();
    Run(14.9f);
    EXPECT_FALSE(leftOpen.IsDone());
    EXPECT_FALSE(Await(leftOpen, 0.3f));
}

TEST_F(Ads, ARewardNeedsTheWholeCountdownAndALivingRequester) {
    BootOnPhone();
    const auto saysSo = [] { return Find("Ads/AdCard/Window/RewardNote").IsActiveInHierarchy(); };
    AskForReward(*this);
    Step();
    EXPECT_TRUE(saysSo());
    CloseCardAfter(1);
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
    mouse.Press("WatchAd");
    mouse.Press("WatchAd");
    EXPECT_EQ(rewards, 1);
    EXPECT_TRUE(Find("WatchAd").IsActiveInHierarchy());
    requester.reset();
    Step(2);
    EXPECT_FALSE(Find("WatchAd").IsActiveInHierarchy());
}

TEST_F(Ads, AReviewOpensThePlatformsLinkOrElseTheFirst) {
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
