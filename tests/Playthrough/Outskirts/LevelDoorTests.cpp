#include "CodeBase/Gameplay/Capture/CaptureSystem.h"
#include "OutskirtsTest.h"

namespace CodeBase::Testing {
namespace {

TEST_F(OutskirtsTest, DoorsLeadFromTheYardThroughTheHouseToTheBasementAndBack) {
    Enter("Yard");
    bot.WalkTo("PatrolShed");
    GoThrough("HouseDoor", "EntranceFromYard");
    bot.WaitUntil("the house's intro to end", [] { return Find("Crosshair").IsActiveSelf(); }, 60);
    bot.Wait(1);
    GoThrough("BasementDoor", "EntranceFromHouse");
    bot.WalkTo("PatrolWorkshop");
    GoThrough("HouseDoor", "EntranceFromBasement");
    GoThrough("YardDoor", "EntranceFromHouse");
    EXPECT_TRUE(FindObject("PenaltySpot"));
}

class CaughtOutsideTest : public OutskirtsTest, public testing::WithParamInterface<const char*> {};

TEST_P(CaughtOutsideTest, VantorCatchesThePlayerUntilTheGameIsOver) {
    constexpr int Hard = 3;
    Enter(GetParam(), Hard);
    const auto lives = [] { return Service<Gameplay::CaptureSystem>().LifeCount(); };
    struct Caught {};
    for (const int left : {1, 0}) {
        bot.onFrame = [&] {
            if (lives() == left)
                throw Caught();
        };
        EXPECT_THROW(for (int chase = 0; chase < 10; ++chase) bot.WalkTo("Vantor"), Caught);
        bot.onFrame = nullptr;
        bot.Halt();
        bot.Wait(8);
        if (left > 0)
            EXPECT_LT(glm::distance(bot.Position(), Find("EntranceFromHouse").Position()), 0.1f);
    }
    bot.Press("CaptureView/GiveUp");
    bot.Wait(4);
    bot.WaitUntil("the ending's panel", [] { return Bot::Target("EndingView").object->IsActiveSelf(); }, 20);
}

INSTANTIATE_TEST_SUITE_P(Levels, CaughtOutsideTest, testing::Values("Yard", "Basement"));

} // namespace
} // namespace CodeBase::Testing
