/*
 * Walks the player through the doors that join three levels, and lets Vantor catch him to see what
 * a capture costs and puts back. GetCaught is the shared step: it chases Vantor until a life is
 * lost, then waits for the capture to play out. The tests after it check where the player, or the
 * box he carried, ends up.
 */
#include "CodeBase/Gameplay/Capture/CaptureSystem.h"
#include "OutskirtsTest.h"

namespace CodeBase::Testing {
namespace {

TEST_F(OutskirtsTest, DoorsLeadFromTheYardThroughTheHouseToTheBasementAndBack) {
    Enter("Yard");
    bot.WalkTo("PatrolShed");
    GoThrough("HouseDoor", "EntranceFromYard");
    // The crosshair is hidden while the intro runs. The later return from the basement goes on
    // without this wait.
    bot.WaitUntil("the house's intro to end", [] { return Find("Crosshair").IsActiveSelf(); }, 60);
    bot.Wait(1);
    GoThrough("BasementDoor", "EntranceFromHouse");
    bot.WalkTo("PatrolWorkshop");
    GoThrough("HouseDoor", "EntranceFromBasement");
    GoThrough("YardDoor", "EntranceFromHouse");
    EXPECT_TRUE(FindObject("PenaltySpot"));
}

class CaughtTest : public OutskirtsTest {
protected:
    static constexpr int Hard = 3;

    /// Walks at Vantor until he has caught the player, and waits until the capture has played out.
    void GetCaught() {
        const auto lives = [] { return Service<Gameplay::CaptureSystem>().LifeCount(); };
        const int before = lives();
        struct Caught {};
        // Runs in the middle of WalkTo, so throwing is what breaks off the walk in the frame that
        // the life is lost. The type is local, so no other exception passes for a capture.
        bot.onFrame = [&] {
            if (lives() < before)
                throw Caught();
        };
        EXPECT_THROW(for (int chase = 0; chase < 10; ++chase) bot.WalkTo("Vantor"), Caught);
        // The hook must go before the wait: the life count is still below the old one, so it would
        // throw again, and it refers to locals that end with this method.
        bot.onFrame = nullptr;
        bot.Halt();
        bot.Wait(8);
    }

    bool IsPutBack() const { return glm::distance(bot.Position(), Find("EntranceFromHouse").Position()) < 0.1f; }
};

class CaughtOutsideTest : public CaughtTest, public testing::WithParamInterface<const char*> {};

TEST_P(CaughtOutsideTest, VantorCatchesThePlayerUntilTheGameIsOver) {
    Enter(GetParam(), Hard);
    GetCaught();
    EXPECT_TRUE(IsPutBack());
    GetCaught();
    bot.Press("CaptureView/GiveUp");
    bot.Wait(4);
    bot.WaitUntil("the ending's panel", [] { return Bot::Target("EndingView").object->IsActiveSelf(); }, 20);
}

INSTANTIATE_TEST_SUITE_P(Levels, CaughtOutsideTest, testing::Values("Yard", "Basement"));

TEST_F(CaughtTest, ACaptureTakesTheCarriedBoxBackToItsStack) {
    Enter("Basement", Hard);
    const Vec3 stacked = Find("Box1").Position();
    bot.Use("FullPallet");
    // The box must really be in hand, or its place on the stack after the capture would prove
    // nothing.
    ASSERT_EQ(Find("Box1").Parent()->Name(), "Carry");
    GetCaught();
    ASSERT_TRUE(IsPutBack());
    EXPECT_EQ(Find("Box1").Parent()->Name(), "FullPallet");
    EXPECT_LT(glm::distance(Find("Box1").Position(), stacked), 0.01f);
    EXPECT_EQ(Find<Text>("FullPallet/Counter").GetText(), "3/3");
}

} // namespace
} // namespace CodeBase::Testing
