#include "CodeBase/Gameplay/Hiding/Hiding.h"
#include "CodeBase/Player/PlayerInterfaces.h"
#include "Playthrough/Road/RoadTest.h"

namespace CodeBase::Testing {
namespace {

class ClosetTest : public RoadTest {
protected:
    static bool IsHiding() { return Service<Flow::IStateMachine>().CurrentState().As<Gameplay::HidingState>().Get(); }
    static Vec3 ViewForward() { return Service<Player::IPlayerLocomotion>().CameraTarget().Forward(); }
};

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

// Whoever steps in faces the clothes at the back: hiding turns them round to the slatted doors, in a short smooth turn
// that leaves the looking free.
TEST_F(ClosetTest, EveryClosetTurnsWhoeverHidesInItToItsDoors) {
    const std::pair<const char*, std::vector<const char*>> levels[] = {
        {"4.House", {"GuestRoomCloset", "BedroomCloset", "StreamingRoomCloset", "LivingRoomCloset", "BackHallCloset"}},
        {"Yard", {"PatioCloset", "ShedCloset"}},
        {"Basement", {"CellarCloset", "BoilerRoomCloset"}},
    };
    Subsystem<Preferences>().SetString("TutorialData", R"({"tutorialCompleted": true})");
    for (const auto& [level, closets] : levels) {
        Reopen();
        Boot(level);
        AwaitControl();
        for (const char* name : closets) {
            SCOPED_TRACE(name);
            const SceneObject& closet = Find(name);
            const std::string path = name;
            Service<Player::IPlayerHandler>().SetPlayerPositionAndRotation(closet.TransformPoint({0, 0, 1.2f}),
                                                                           LookRotation(-closet.Forward()));
            bot.Use((path + "/LeftDoor").c_str());
            bot.Wait(0.5f);
            bot.LookAt(closet.TransformPoint({0, 1.6f, -0.4f}));
            ASSERT_LT(glm::dot(ViewForward(), closet.Forward()), -0.5f);
            bot.Move({0, 1});
            bot.WaitUntil("the doors to shut", IsHiding);
            bot.Move({0, 0});

            float largestStep = 0;
            Vec3 last = ViewForward();
            bot.onFrame = [&] {
                largestStep = std::max(largestStep, glm::degrees(std::acos(Clamp01(glm::dot(last, ViewForward())))));
                last = ViewForward();
            };
            bot.Wait(1);
            bot.onFrame = nullptr;
            EXPECT_GT(glm::dot(ViewForward() * Vec3(1, 0, 1), closet.Forward()), 0.95f);
            EXPECT_LT(largestStep, 12) << "a turn, not a snap";

            const Vec3 ahead = ViewForward();
            Subsystem<Devices>().MoveMouseBy({120, 0});
            bot.Step(2);
            EXPECT_LT(glm::dot(ahead, ViewForward()), 0.99f) << "the mouse still looks round";

            bot.LookAt(closet.TransformPoint({0.25f, 1.5f, 0.4f}));
            bot.Click();
            bot.Wait(1.5f);
            ASSERT_FALSE(IsHiding());
        }
    }
}

} // namespace
} // namespace CodeBase::Testing
