#include "CodeBase/Gameplay/Hiding/Hiding.h"
#include "CodeBase/Interactive/DualStateInteractor.h"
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

// Whoever walks at the open doors goes in and is hidden, from straight ahead or from either side, upright or crouched,
// by keys or by the stick on the screen: the doors and the carcass lead the body in rather than catch it.
class ClosetApproachTest : public ClosetTest, public testing::WithParamInterface<Bot::Controls> {};

TEST_P(ClosetApproachTest, WalkingAtTheOpenDoorsFromAnySideHides) {
    struct Approach {
        const char* closet;
        float degrees;  // from straight ahead, positive to the closet's left
        float distance; // from the doorway
        bool crouched;
    };
    const Approach approaches[] = {
        {"GuestRoomCloset", 0, 1.6f, false},   {"GuestRoomCloset", 40, 1.6f, false},
        {"GuestRoomCloset", -40, 1.6f, false}, {"GuestRoomCloset", 40, 1, false},
        {"GuestRoomCloset", -40, 1, false},    {"GuestRoomCloset", 0, 1.6f, true},
        {"GuestRoomCloset", 40, 1, true},      {"LivingRoomCloset", 0, 1.6f, false},
        {"LivingRoomCloset", 40, 1.6f, false}, {"LivingRoomCloset", 40, 1.6f, true},
        {"LivingRoomCloset", -40, 1, true},    {"BackHallCloset", -40, 1.6f, false},
        {"BackHallCloset", -40, 1.6f, true},   {"BackHallCloset", 30, 1, true},
    };
    Subsystem<Preferences>().SetString("TutorialData", R"({"tutorialCompleted": true})");
    Reopen();
    Subsystem<Platform>().isMobile = GetParam() == Bot::Controls::Touch;
    Boot("4.House");
    bot = Bot(GetParam());
    bot.WaitUntil("play", [] { return Service<Flow::IStateMachine>().CurrentState().As<Gameplay::MainState>().Get(); });
    bot.Wait(0.6f);
    std::string opened;
    for (const Approach& approach : approaches) {
        SCOPED_TRACE(testing::Message() << approach.closet << " " << approach.degrees << " at " << approach.distance
                                        << (approach.crouched ? " crouched" : ""));
        const SceneObject& closet = Find(approach.closet);
        const std::string path = approach.closet;
        // The body walks at the middle of the doorway, as a player would.
        const float angle = glm::radians(approach.degrees);
        const Vec3 doorway = closet.TransformPoint({0, 0, 0.4f});
        const Vec3 start =
            doorway + closet.TransformDirection({std::sin(angle), 0, std::cos(angle)}) * approach.distance;
        Service<Player::IPlayerHandler>().SetPlayerPositionAndRotation(start, LookRotation(-closet.Forward()));
        bot.Step(2);
        // Whoever comes out leaves the doors open.
        if (std::exchange(opened, path) != path) {
            bot.LookAt(closet.TransformPoint({0.25f, 1.4f, 0.38f}));
            bot.Click();
            bot.Wait(0.6f);
            // Only the doors take a click: a tap at the clothes inside leaves them open.
            bot.LookAt(closet.TransformPoint({0, 1.2f, -0.3f}));
            bot.Click();
            bot.Wait(0.6f);
            EXPECT_TRUE(Find<Interactive::DualStateInteractor>(approach.closet).IsOpened());
        }
        if (Service<Player::IPlayerLocomotion>().IsSitting() != approach.crouched)
            bot.Crouch();
        bot.Step(2);
        const Vec3 eye = Service<Player::IPlayerLocomotion>().CameraTarget().Position();
        bot.LookAt(Vec3(doorway.x, eye.y, doorway.z));
        bot.Wait(0.3f); // the view settles
        bot.LookAt(Vec3(doorway.x, eye.y, doorway.z));

        bot.Move({0, 1});
        for (int frame = 0; frame < 150 && !IsHiding(); ++frame)
            bot.Step();
        bot.Move({0, 0});
        const Vec3 at = closet.InverseTransformPoint(Bot::Position());
        EXPECT_TRUE(IsHiding()) << "still outside at " << at.x << ", " << at.z;

        if (!IsHiding())
            continue;
        // Looking out, the eye is above the doors' solid lower panel, at the slats.
        bot.Wait(1);
        const Vec3 look = closet.InverseTransformPoint(Service<Player::IPlayerLocomotion>().CameraTarget().Position());
        EXPECT_GT(look.y, 1.2f) << "the eye behind the solid panel";

        // The view has turned to the doors: a click straight ahead opens them.
        bot.Click();
        bot.Wait(1.5f);
        ASSERT_FALSE(IsHiding());
    }
}

INSTANTIATE_TEST_SUITE_P(Controls, ClosetApproachTest,
                         testing::Values(Bot::Controls::KeyboardAndMouse, Bot::Controls::Touch));

} // namespace
} // namespace CodeBase::Testing
