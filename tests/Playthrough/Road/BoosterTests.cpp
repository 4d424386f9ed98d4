/*
 * Plays from the menu and checks the speed boost, the outline boost and the extra life by what
 * shows on the screen and how far the player walks. A boost is taken at its booster's grip or
 * straight from its handler, and its effect, icon and timer are then read back from the scene. The
 * bot steps or waits before a check so that the game has frames in which to react.
 */
#include "CodeBase/Ai/Npc.h"
#include "CodeBase/Gameplay/Boosters/Boosters.h"
#include "Playthrough/Road/RoadTest.h"

namespace CodeBase::Testing {
namespace {

using namespace Gameplay;

class Boosters : public RoadTest {
protected:
    /// How far the player walks in half a second, between the two ends of the back hall.
    float Pace() {
        // Start and direction are fixed, so that two results differ by the player's speed alone.
        // The result is the distance covered in half a second: 1.5 means 3 a second.
        bot.WalkTo("EntranceFromYard");
        bot.LookAt(Find("PatrolBackHall").Position() + Vec3(-5, 1.6f, 0));
        const Vec3 start = Bot::Position();
        bot.Move({0, 1});
        bot.Wait(0.5f);
        bot.Move({0, 0});
        return glm::distance(start, Bot::Position());
    }

    static std::size_t IconCount() { return Find("BoostersView/Icons").Children().size(); }
    static bool Offered() {
        return IsShown("SpeedBooster/Offer") && Find<Canvas>("SpeedBooster/Offer/Plate").IsEnabled();
    }
    static std::string Timer() { return Find<Text>("BoostersView/Timer").GetText(); }
};

TEST_F(Boosters, TheSpeedBoostIsTakenOnceStandsStillInThePauseAndWearsOff) {
    PlayFromMenu(Guest);
    const float usual = Pace();
    // Within reach of a click but not yet offered, it cannot be taken, so a tap starts no advertisement.
    bot.WalkTo("BoosterLaundry", 2.7f);
    bot.LookAt(Find("SpeedBooster/Shape").Position());
    bot.Click();
    bot.Step(5);
    EXPECT_FALSE(Offered());
    EXPECT_TRUE(IsShown("SpeedBooster/Pickup")) << "taken unoffered";
    EXPECT_TRUE(IsShown("SpeedBooster/Shape/Model")) << "the can shows from across the room";
    bot.WalkTo("BoosterLaundry", 0.5f);
    bot.LookAt(Find("SpeedBooster/Shape").Position());
    bot.Step();
    EXPECT_TRUE(Offered());
    // Twice the player's position less the can's is the can mirrored through the player: from 3,
    // with the can at 1, it gives 5, so the bot turns its back on it.
    bot.LookAt(2.0f * Bot::Position() - Find("SpeedBooster/Shape").Position());
    bot.Step();
    EXPECT_FALSE(Offered()) << "the offer stays with the booster, behind the player";
    bot.Use("SpeedBooster/Grip");
    bot.Step(5);
    EXPECT_FALSE(IsShown("SpeedBooster/Pickup"));
    EXPECT_THAT(Find<Text>("MessageView/Message").GetText(), testing::HasSubstr("faster for a minute"));
    EXPECT_GT(Pace(), usual * 1.2f);

    bot.Pause();
    AwaitPanel("SettingsView");
    EXPECT_FALSE(IsShown("BoostersView"));
    const std::string paused = Timer();
    // Pace has used up part of the minute by now, so the timer must read from 40.0 to 59.9.
    EXPECT_THAT(paused, testing::MatchesRegex("[45][0-9]\\.[0-9]"));
    bot.Step(120);
    EXPECT_EQ(Timer(), paused);
    bot.Press("CloseSettings");
    AwaitControl();
    EXPECT_TRUE(IsShown("BoostersView"));

    // Less than a minute was left at the pause, so another whole one outlasts the boost.
    bot.Wait(60);
    EXPECT_EQ(IconCount(), 0);
    EXPECT_NEAR(Pace(), usual, 0.1f);
}

TEST_F(Boosters, TheOutlineShowsVantorUntilTheLatestBoostEnds) {
    PlayFromMenu(Guest);
    const Outline& outline = Find<Outline>("Vantor/Figure");
    EXPECT_FALSE(outline.IsEnabled());
    bot.Use("OutlineBooster/Grip");
    bot.Step(5);
    EXPECT_TRUE(outline.IsEnabled());
    EXPECT_THAT(Find<Text>("MessageView/Message").GetText(), testing::HasSubstr("through the walls"));

    auto& handler = Service<OutlineBoosterHandler>();
    // An endless boost on top of the running one adds no second icon and leaves the timer blank.
    handler.EnableBoost(std::numeric_limits<float>::infinity());
    bot.Step();
    EXPECT_EQ(IconCount(), 1);
    EXPECT_EQ(Timer(), "");
    // The newest boost counts, not the longest: this one ends the outline although an endless one
    // came before it.
    handler.EnableBoost(1);
    bot.Wait(1.1f);
    EXPECT_FALSE(outline.IsEnabled());
    EXPECT_FALSE(IsShown("BoostersView"));
}

TEST_F(Boosters, ABoostFollowsThePlayerToAnotherLevelAndItsPickupStaysGone) {
    PlayFromMenu(Guest);
    bot.Use("OutlineBooster/Grip");
    for (const char* door : {"YardDoor", "HouseDoor"}) {
        bot.Use(door);
        AwaitLevel();
        EXPECT_TRUE(Find<Outline>("Vantor/Figure").IsEnabled()) << door;
        EXPECT_EQ(IconCount(), 1);
    }
    // IsShown is false for a missing object too, so the untaken speed booster is checked as well:
    // it proves that the level with the pickups is loaded.
    EXPECT_FALSE(IsShown("OutlineBooster/Pickup"));
    EXPECT_TRUE(IsShown("SpeedBooster/Pickup"));
}

TEST_F(Boosters, TheOfferStepsAsideWhileThePlayerIsCaught) {
    PlayFromMenu(Guest);
    auto& vantor = Find<Ai::Npc>("Vantor");
    for (bool last = false; !last;) {
        bot.WalkTo("EntranceFromYard");
        bot.WalkTo("BoosterLaundry", 0.5f);
        ASSERT_TRUE(Offered());
        // Read before the catch takes the life: from three lives, the passes would begin at 3, 2
        // and 1, and the third would be the last. After that one the panel comes instead of
        // control.
        last = LifeCount() == 1;
        // Vantor ignores a guest, so his catch is reported here as his senses would report it.
        vantor.Detector().OnPlayerCaught(vantor);
        bot.Step(2);
        EXPECT_FALSE(Offered());
        if (!last)
            AwaitControl();
    }
    AwaitPanel("CaptureView");
    EXPECT_FALSE(Offered());
}

TEST_F(Boosters, AnExtraLifeIsAnnounced) {
    PlayFromMenu(Normal);
    Service<LifeBoosterHandler>().AddLife();
    EXPECT_EQ(LifeCount(), 4);
    // The two waits bracket the end of the notice: still there after 1.9 seconds, gone by 2.1.
    bot.Wait(1.9f);
    EXPECT_TRUE(IsShown("NotificationView"));
    bot.Wait(0.2f);
    EXPECT_FALSE(IsShown("NotificationView"));
}

} // namespace
} // namespace CodeBase::Testing
