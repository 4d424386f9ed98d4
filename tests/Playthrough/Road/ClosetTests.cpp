#include "CodeBase/Gameplay/Hiding/Hiding.h"
#include "Playthrough/Road/RoadTest.h"

namespace CodeBase::Testing {
namespace {

TEST_F(RoadTest, APlayerAtTheVeryBackOfAClosetCanComeOutAgain) {
    PlayFromMenu(Guest);
    const SceneObject& closet = Find("GuestRoomCloset");
    const auto isHiding = [] {
        return Service<Flow::IStateMachine>().CurrentState().As<Gameplay::HidingState>().Get();
    };
    bot.WalkTo("GuestRoomCloset/SearchFrom");
    bot.Use("GuestRoomCloset/LeftDoor");
    bot.LookAt(closet.TransformPoint({0, 1.6f, -0.4f}));
    bot.Move({0, 1});
    bot.WaitUntil("the doors to shut", isHiding);
    bot.Move({0, 0});
    ASSERT_LT(closet.InverseTransformPoint(Bot::Position()).z, -0.03f);
    EXPECT_TRUE(IsShown("GuestRoomCloset/HiddenSign"));

    bot.Wait(1);
    bot.Click();
    bot.Wait(2);
    ASSERT_FALSE(isHiding());
    EXPECT_FALSE(IsShown("GuestRoomCloset/HiddenSign"));
    bot.WalkStraightTo(Find("GuestRoomCloset/SearchFrom").Position());
}

} // namespace
} // namespace CodeBase::Testing
