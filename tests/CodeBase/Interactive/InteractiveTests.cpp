/*
 * Plays the sandbox and house levels through a bot and checks doors, a vault and the touch
 * controls as a player meets them. The bot walks, aims and clicks through simulated devices, and
 * the tests then read the components and services of the running game. Touch tests set the
 * platform to mobile before Boot and replace the bot afterwards. The last test opens the doors of
 * the house itself and probes the space that they sweep.
 */
#include "CodeBase/Input/MobileInputProxy.h"
#include "CodeBase/Interactive/DualStateInteractor.h"
#include "CodeBase/Parkour/ParkourSystem.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/UI/RectTransform.h"
#include "Support/Bot.h"
#include "Support/GameTest.h"

namespace CodeBase::Testing {
namespace {

using Interactive::DoorComponent;

class InteractiveTest : public GameTest {
protected:
    static DoorComponent& Door() { return Find<DoorComponent>("Door"); }
    // The leaf is a trigger while the door can be walked through, so solid means that its collider
    // blocks.
    static bool IsSolid() { return !Find<Collider>("Door/Leaf").IsTrigger(); }

    Bot bot;
};

TEST_F(InteractiveTest, ADoorOpensFromWithinReachAndBlocksAgainOnceShut) {
    Boot("Sandbox");
    int noises = 0;
    // Counts noises of one type only; the bot's own steps may raise others.
    Service<NoiseSystem::INoiseEventsSystem>().OnNoiseEmitted.Subscribe(
        this, [&](const NoiseSystem::NoiseEvent& noise) { noises += noise.type == NoiseSystem::NoiseType::Undefined; });
    bot.LookAt("Door");
    // This click comes from the starting place, which is too far away. It must leave the door
    // shut.
    bot.Click();
    EXPECT_FALSE(Door().IsOpened());

    bot.Use("Door");
    EXPECT_FALSE(IsSolid());
    bot.Wait(3);
    EXPECT_NEAR(ToEuler(Find("Door/Hinge").Rotation()).y, 92, 0.1);

    bot.WalkTo({0.5f, 0, 3.8f});
    bot.Use("Door");
    // The door counts as shut as soon as it is used, but its leaf starts to block only when the
    // swing is over, so nobody is caught in it.
    EXPECT_FALSE(Door().IsOpened() || IsSolid());
    bot.Wait(0.6f);
    EXPECT_TRUE(IsSolid());
    EXPECT_EQ(noises, 1);

    Door().Open(false); // As the NPC does.
    Door().CloseDelayed();
    bot.Wait(2.1f);
    EXPECT_FALSE(Door().IsOpened());
    // Opens the door again right after it began to shut. The end of the earlier swing must not
    // make the leaf solid, which a whole second of waiting would show.
    Door().Open(false);
    bot.Wait(1);
    EXPECT_FALSE(IsSolid()) << "reopened while it swung shut";
    EXPECT_EQ(noises, 1);
}

TEST_F(InteractiveTest, ReachCountsToTheLeafThatIsClickedNotToTheHinge) {
    Boot("Sandbox");
    // Here the hinge is 3.3 m from the eyes and the leaf 2.8 m; a step back puts the leaf out of reach too.
    for (const auto& [z, opens] : {std::pair{1.6f, false}, std::pair{2.2f, true}}) {
        // The far place comes first, because the near click leaves the door open. The tight
        // tolerance of 5 cm matters as the two places are just 0.6 m apart.
        bot.WalkTo({0.4f, 0, z}, 0.05f);
        bot.LookAt("Door");
        bot.Click();
        EXPECT_EQ(Door().IsOpened(), opens) << "from z = " << z;
    }
}

TEST_F(InteractiveTest, AVaultCarriesThePlayerOverOnceAndGivesTheViewBack) {
    Boot("Sandbox");
    std::vector<bool> changes;
    auto& parkour = Service<Parkour::ParkourSystem>();
    parkour.OnChangeState.Subscribe(this, [&](bool moving) { changes.push_back(moving); });
    bot.WalkTo({-4, 0, 8});
    bot.Use("Hurdle");
    EXPECT_TRUE(Find("Vault/View").IsActiveSelf());
    // Asks for the same vault while it is under way. The request must be ignored, or the changes
    // would hold more than one true and one false.
    parkour.StartParkour(Find<Parkour::ParkourComponent>("Vault"));
    bot.Wait(1.2f);
    EXPECT_THAT(changes, testing::ElementsAre(true, false));
    EXPECT_LT(glm::distance(bot.Position(), Vec3(-4, 0, 10.05f)), 0.15f);
    EXPECT_FALSE(Find("Vault/View").IsActiveSelf());
}

TEST_F(InteractiveTest, TheTouchStickFloatsAndLetsGoWhenHidden) {
    Subsystem<Platform>().isMobile = true;
    Boot("Sandbox");
    bot = Bot(Bot::Controls::Touch);
    const auto ring = [] { return Find<RectTransform>("Ring").ScreenRect().Center(); };
    const Vec2 rest = ring();
    bot.Move({0, 1});
    bot.Wait(0.5f);
    EXPECT_GT(bot.Position().z, 0.5f);
    // The ring has moved to where the finger first touched, not to where the finger is now.
    EXPECT_LT(glm::distance(ring(), Subsystem<Devices>().Touches()[0].startPosition), 1);

    // The finger stays down during both calls. Hiding has to drop it, so that the player stands
    // still and the ring is back at its place although the controls are shown again.
    Service<Input::IMobileInputProxy>().Hide();
    Service<Input::IMobileInputProxy>().Show();
    bot.Wait(0.5f);
    const Vec3 stopped = bot.Position();
    bot.Wait(0.5f);
    EXPECT_LT(glm::distance(bot.Position(), stopped), 0.01f);
    EXPECT_LT(glm::distance(ring(), rest), 1);

    // Lifts the old finger before the crouch button is touched.
    Subsystem<Devices>().ReleaseAll();
    bot.Crouch();
    EXPECT_TRUE(Service<Player::IPlayerLocomotion>().IsSitting());
}

TEST_F(InteractiveTest, ATapOpensADoorAndASwipeAcrossItDoesNot) {
    Subsystem<Platform>().isMobile = true;
    Boot("Sandbox");
    bot = Bot(Bot::Controls::Touch);
    bot.WalkTo({0, 0, 3.8f});
    bot.LookAt("Door");
    // The swipe starts on the door itself, in the middle of the screen, and its 60 pixels are
    // enough to make it no tap.
    bot.Drag(Screen::Center(), Screen::Center() + Vec2(0, 60));
    EXPECT_FALSE(Door().IsOpened());
    bot.Click();
    EXPECT_TRUE(Door().IsOpened());
}

TEST_F(InteractiveTest, ATapOnTheStickAreaReachesWhatIsSeenThereAndAFingerThatStaysOrDragsOnlySteers) {
    Subsystem<Platform>().isMobile = true;
    Boot("Sandbox");
    bot = Bot(Bot::Controls::Touch);
    bot.WalkTo({0.4f, 0, 2.6f}, 0.05f);
    // Looking up and to the right puts the door in the lower left, where the stick takes fingers.
    const Vec3 leaf = Find<Collider>("Door/Leaf").WorldBounds().Center();
    const SceneObject& eye = Camera::Main()->Owner();
    bot.LookAt(leaf + eye.Right() * 1.4f + Axis::Up * 0.5f);
    bot.Halt();
    Vec2 onDoor;

    // The three gestures have the type std::function so that their pairs share one type in the
    // list below. They take onDoor by reference and so use the point that each round sets.
    const std::function<void()> held = [&] {
        bot.SetPointer(onDoor, true);
        bot.Wait(0.6f);
        bot.SetPointer(onDoor, false);
    };
    const std::function<void()> dragged = [&] { bot.Drag(onDoor, onDoor + Vec2(80, 0)); };
    const std::function<void()> tapped = [&] { bot.ClickAt(onDoor); };
    // The tap comes last because it opens the door, while the other two must leave it shut.
    for (const auto& [finger, opens] : {std::pair{held, false}, std::pair{dragged, false}, std::pair{tapped, true}}) {
        // Computed again in each round, since holding or dragging a finger here steers the player
        // and shifts the door on the screen.
        onDoor = Bot::ScreenPoint(Find("Door/Leaf"));
        // Without this the point could lie beside the stick's area, and the gestures would prove
        // nothing about it.
        ASSERT_TRUE(Service<Input::IMobileDeadZone>().ScreenRect()->Contains(onDoor)) << onDoor.x << ", " << onDoor.y;
        finger();
        bot.Step(2);
        EXPECT_EQ(Door().IsOpened(), opens) << (opens ? "a tap" : "a finger that stays or drags");
    }
}

TEST_F(InteractiveTest, NoDoorOfTheHouseSwingsIntoTheFurniture) {
    Boot("4.House");
    for (const auto& door : Find("InnerDoors").GetComponentsInChildren<DoorComponent>()) {
        door->Open(false);
        // Each frame of the swing is probed with two thin upright capsules, at 0.5 and 0.9 along
        // the leaf and from 0.2 to 1.9 in height. Triggers are ignored, so the open leaf does not
        // hit itself.
        SceneObject& hinge = *door->Owner().Find("Hinge");
        for (int frame = 0; frame < 30; ++frame, Step())
            for (const float along : {0.5f, 0.9f})
                ASSERT_FALSE(Physics::CheckCapsule(hinge.TransformPoint({along, 0.2f, 0}),
                                                   hinge.TransformPoint({along, 1.9f, 0}), 0.03f,
                                                   LayerMask::Of(Layers::Default), Triggers::Ignore))
                    << door->Owner().Name();
        // Makes sure that the 30 frames covered the swing; a door that stayed shut would pass the
        // probes too.
        EXPECT_GT(Angle(hinge.LocalRotation(), Quat()), 80);
    }
}

} // namespace
} // namespace CodeBase::Testing
