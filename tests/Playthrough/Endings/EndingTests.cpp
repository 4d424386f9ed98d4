#include "CodeBase/GameplayFeatures/CombinationLock/LockPart.h"
#include "CodeBase/GameplayFeatures/FloorTiles/FloorTile.h"
#include "CodeBase/Inventory/Selectable/BerryShooter.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Effects.h"
#include "Playthrough/Endings/PastVantor.h"

namespace CodeBase::Testing {
namespace {

INSTANTIATE_TEST_SUITE_P(Seeds, PastVantor, ::testing::Values(1, 2, 3), ::testing::PrintToStringParamName());

TEST_P(PastVantor, FrontDoor) {
    std::string code;
    sneak.Attempt([&] {
        AwaitHimDownstairs();
        SneakInto("StreamingComputer");
        PressOnComputer({"PasswordApp"});
        code = DigitsIn("PcView", "Password");
        Leave();
        sneak.WalkTo("EntranceStart");
    });
    sneak.Attempt([&] {
        AwaitHimAtHisDesk();
        SneakInto("MainDoorLock/Cover");
        for (const char digit : code)
            bot.Press(Find(std::string("MainDoorLock/Key") + digit));
    });
    ExpectEnding(1);
}

TEST_P(PastVantor, SpecialDelivery) {
    sneak.Attempt([&] {
        AwaitHimAtHisDesk();
        Take("Cutters");
        sneak.WalkTo("EntranceStart");
    });
    sneak.Attempt([&] {
        sneak.AwaitWork({"StovePoint", "TelevisionPoint"});
        SneakInto("StreamingComputer");
        PressOnComputer({"DeliveryApp", "Order"});
        Leave();
        GoThrough("YardDoor");
    });
    sneak.Attempt([&] {
        Take("Cutters");
        Use("GardenGate/Leaf");
        bot.WaitUntil("the tie to part", [] { return !Find("GardenGate/Tie").IsActiveInHierarchy(); });
        Use("GardenGate/Leaf");
    });
    ExpectEnding(2);
}

TEST_P(PastVantor, OffAir) {
    sneak.Attempt([&] {
        AwaitHimAtHisDesk();
        GoThrough("BasementDoor");
    });
    sneak.Attempt([&] {
        sneak.AwaitWork({"WorkshopPoint"});
        sneak.WalkTo("PatrolStorage");
        sneak.WalkTo("PatrolBoilerRoom");
        constexpr float Aisle = 9.75f;
        bot.WalkTo(Vec3(13.8f, 0, Aisle));
        for (const auto& tile : Find<GameplayFeatures::FloorTileComponent>("TilePuzzle").Sequence()) {
            const Vec3 place = tile->Owner().Position();
            bot.WalkStraightTo({place.x, 0, Aisle}, 0.1f);
            bot.WalkStraightTo(place);
            bot.Wait(1);
            bot.WalkStraightTo({place.x, 0, Aisle}, 0.1f);
        }
    });
    sneak.Attempt([&] {
        SneakInto("Remote");
        const Vec2 course[] = {{20.6f, 4.2f},  {19, 5},        {17.3f, 4.2f},  {15.3f, 4.2f},  {14.5f, 3},
                               {15.6f, 1.95f}, {17.5f, 1.95f}, {21.4f, 1.95f}, {23, 1.9f},     {23.8f, 0.6f},
                               {22.8f, -0.7f}, {20, -0.7f},    {18, -1.1f},    {16.4f, -0.4f}, {14.5f, -0.7f}};
        for (const Vec2& point : course)
            bot.WaitUntil("the car to pass a bend", [&] {
                const Vec3 ahead = Find("ToyCar").InverseTransformPoint({point.x, 0, point.y});
                bot.Move({std::atan2(ahead.x, ahead.z) * 3, 1});
                return Flag("FuseFetched") || std::hypot(ahead.x, ahead.z) < 0.5f;
            });
        bot.Halt();
        WaitForControl();
    });
    sneak.Attempt([&] {
        SneakInto("Wiring/Cover");
        for (const std::string colour : {"Yellow", "Green", "Blue", "Red"})
            Drag("Wire" + colour, "Socket" + colour);
    });
    ExpectEnding(3);
}

TEST_P(PastVantor, OverTheFence) {
    sneak.Attempt([&] {
        AwaitHimAtHisDesk();
        Take("String");
        Take("Stick");
        GoThrough("YardDoor");
    });
    std::string code;
    sneak.Attempt([&] {
        // The stick may lie by the rowan, where he rakes.
        sneak.WalkTo("PatrolPond");
        sneak.AwaitWork({"VegetablesPoint", "BarbecuePoint", "PatioPoint"});
        Take("Stick");
    });
    sneak.Attempt([&] {
        for (const char* note : {"PondNote1", "PondNote2", "PondNote3"})
            if (Find(note).IsActiveSelf())
                code = ReadCode(note);
        SneakInto("PondGame/Water");
        const auto offset = [] { return Find("SunkenKey").Position() - Find("Barb").Position(); };
        for (int casts = 0; casts < 6 && !Flag("ShedKeyFished"); ++casts) {
            bot.WaitUntil("the hook to be over the key", [&] {
                bot.Move(Vec2(offset().x, offset().z) * 15.0f);
                return std::hypot(offset().x, offset().z) < 0.04f;
            });
            bot.Halt();
            bot.Press("DropHook");
            bot.Wait(2.5f);
        }
        WaitForControl();
    });
    sneak.Attempt([&] {
        SneakInto("ShedLock/Cover");
        for (std::size_t i = 0; i < code.size(); ++i) {
            auto& wheel = Find<GameplayFeatures::LockPart>(fmt::format("ShedLock/Wheel{}", i + 1));
            for (int turns = 0; turns < 10 && wheel.GetValue() != code[i] - '0'; ++turns) {
                bot.Press(wheel.Owner());
                bot.Wait(0.3f);
            }
        }
        WaitForControl();
        Use("ShedDoor");
    });
    sneak.Attempt([&] {
        SneakInto("LadderBench/Cover");
        for (const std::string number : {"2", "3", "4", "5"})
            Drag("LooseRung" + number, "Gap" + number);
        WaitForControl();
    });
    sneak.Attempt([&] {
        Use("FenceClimb");
        Use("FenceClimb");
    });
    ExpectEnding(4);
}

/// Aims at the target and shoots as the keeper moves away from it.
void TakePenalty(Bot& bot) {
    const Vec3 target = FindObject("Penalties/Target")->Position();
    Vec2 pointer(640, 200);
    bot.SetPointer(pointer, true);
    pointer.y += 100;
    for (int frame = 0; frame < 40; ++frame) {
        bot.SetPointer(pointer, true);
        const auto line = FindObject("AimLine")->GetComponent<LineRenderer>();
        const Vec3 near = line->GetPosition(5), far = line->GetPosition(6);
        pointer += Vec2(target - glm::mix(near, far, (target.z - near.z) / (far.z - near.z))) * 40.0f;
    }
    bot.WaitUntil("a clear shot", [&, last = 0.0f]() mutable {
        const float gap = std::abs(FindObject("KeeperStand")->Position().x - target.x);
        return std::exchange(last, gap) < gap && gap > 0.3f && gap < 0.4f;
    });
    bot.SetPointer(pointer, false);
}

TEST_P(PastVantor, TopCorner) {
    sneak.Attempt([&] {
        AwaitHimAtHisDesk();
        Use(FindComponent<Inventory::BerryShooterUseBehaviour>()->Owner());
        GoThrough("YardDoor");
    });
    sneak.Attempt([&] {
        bot.WalkTo(Find("RoofBallLanding").Position() + Vec3(0, 0, 3));
        bot.Tap(Key::Digit1);
        bot.Wait(0.5f);
        bot.LookAt(Find("RoofBall").Position() + Axis::Up * 0.3f);
        bot.Tap(Key::F);
        bot.WaitUntil("the ball to be hit", [] { return Flag("BallDown"); }, 2);
        bot.Wait(2.2f);
        Use("LooseBall");
    });
    sneak.Attempt([&] { Use("KickSpot"); });
    sneak.Attempt([&] {
        Use("WaitingBall");
        bot.Wait(0.4f);
        for (int line = 0; line < 3; ++line) {
            bot.Press("DialogView/Next");
            bot.Wait(0.5f);
        }
        for (int kick = 0; kick < 5 && !Flag("PenaltiesWon"); ++kick) {
            bot.Wait(1.2f);
            TakePenalty(bot);
            const auto& kicks = *Bot::Target("Kicks").object->GetComponent<Text>();
            const std::string before = kicks.GetText();
            bot.WaitUntil("the kick's result", [&] { return Flag("PenaltiesWon") || kicks.GetText() != before; });
            bot.Wait(0.1f);
        }
    });
    ExpectEnding(5);
}

TEST_P(PastVantor, GoodNeighbour) {
    const auto isWorking = [] { return Find("PlayerTaskView").IsActiveSelf(); };
    sneak.Attempt([&] {
        AwaitHimDownstairs();
        SneakInto("PullUpChore/Start");
        for (int taps = 0; taps < 200 && isWorking(); ++taps) {
            bot.ClickAt(Screen::Center());
            bot.Wait(0.1f);
        }
        WaitForControl();
        sneak.WalkTo("EntranceStart");
    });
    sneak.Attempt([&] {
        AwaitHimAtHisDesk();
        SneakInto("CleaningChore/Start");
        for (int wipe = 0; wipe < 24; ++wipe)
            bot.Press(Find(fmt::format("CleaningChore/Dirt{}", wipe / 4 + 1)));
        WaitForControl();
        SneakInto("Sauce/Cover");
        for (const std::string name : {"Tomato", "Tomato", "Tomato", "Garlic", "Basil", "Basil"})
            Drag("Sauce/" + name, "MixingPot");
        WaitForControl();
        GoThrough("YardDoor");
    });
    sneak.Attempt([&] {
        sneak.WalkTo("PatrolPond");
        sneak.AwaitWork({"PatioPoint"});
        SneakInto("PaintingChore/Start");
        for (int row = 0; row < 6 && isWorking(); ++row) {
            const auto at = [&](float x) {
                const Vec3 point(x, 0.13f + 0.27f * static_cast<float>(row), 0);
                return Camera::Main()->WorldToScreenPoint(Find("PaintingChore").TransformPoint(point));
            };
            bot.Drag(at(1.15f), at(-1.15f), 40);
            bot.Step(5);
        }
        WaitForControl();
    });
    sneak.Attempt([&] { GoThrough("HouseDoor"); });
    sneak.Attempt([&] { GoThrough("BasementDoor"); });
    sneak.Attempt([&] {
        for (int box = 0; box < 3 && !Flag("BoxesDone"); ++box) {
            Use("FullPallet");
            Use("EmptyPallet");
        }
        GoThrough("HouseDoor");
    });
    sneak.Attempt([&] { Use("MainDoor"); });
    ExpectEnding(6);
}

TEST_P(PastVantor, GameOver) {
    const auto standByHisDesk = [&] {
        bot.WalkTo("WorkDesk", 1);
        bot.Wait(300);
    };
    ASSERT_THAT(FailureOf([&] { sneak.Attempt(standByHisDesk); }), ::testing::HasSubstr("last life"));
    bot.Halt();
    bot.WaitUntil("the offer to go on", [] { return static_cast<bool>(Shown("CaptureView", "GiveUp")); }, 60);
    bot.Step(2);
    bot.Press("CaptureView/GiveUp");
    ExpectEnding(7);
}

} // namespace
} // namespace CodeBase::Testing
