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

} // namespace
} // namespace CodeBase::Testing
