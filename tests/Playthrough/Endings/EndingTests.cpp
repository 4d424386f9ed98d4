/*
 * Plays the game from start to each of its endings, one test per ending, as a chain of sneaking
 * attempts. An attempt that ends in a capture is run again from its first line, so what belongs
 * together sits in one attempt and a passage to another level comes last in it. Values needed
 * later, such as door codes, are kept outside the lambdas. Each story closes by checking that its
 * own ending, and no other, was recorded.
 */
#include "CodeBase/GameplayFeatures/FloorTiles/FloorTile.h"
#include "CodeBase/Inventory/Selectable/BerryShooter.h"
#include "CodeBase/Inventory/Selectable/SelectableItemsHandler.h"
#include "Playthrough/Endings/PastVantor.h"
#include "Support/Solutions.h"

namespace CodeBase::Testing {

void PastVantor::PlayTheFrontDoor() {
    // Declared outside the attempts, as the first one reads it and the second one types it; a
    // repeated first attempt simply overwrites it.
    std::string code;
    sneak.Attempt([&] {
        // He locks the computer when he leaves his desk in his own time: only a decoy calls him away from it.
        AwaitHimAtHisDesk();
        Use("TelevisionSet");
        sneak.WalkTo("PatrolBackHall");
        // The computer is approached only once he stands at the decoy, which leaves his desk
        // unwatched.
        sneak.AwaitHimAt("DecoyTelevision");
        SneakInto("StreamingComputer");
        PressOnComputer({"PasswordApp"});
        code = DigitsIn("PcView", "Password");
        Leave();
        sneak.WalkTo("EntranceStart");
    });
    sneak.Attempt([&] {
        AwaitHimAtHisDesk();
        SneakInto("MainDoorLock/Cover");
        // Each digit is appended to the key's name, so a code such as 407 presses Key4, Key0 and
        // Key7 in that order.
        for (const char digit : code)
            bot.Press(Find(std::string("MainDoorLock/Key") + digit));
    });
    ExpectEnding(1);
}

namespace {

// The parameter is the seed passed on by SetUp. Each test runs once per seed; the touch suite has
// only the tests declared for it, as tests of the base fixture are not inherited.
INSTANTIATE_TEST_SUITE_P(Seeds, PastVantor, ::testing::Values(1, 2, 3), ::testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(Seeds, PastVantorByTouch, ::testing::Values(1, 2, 3), ::testing::PrintToStringParamName());

TEST_P(PastVantor, FrontDoor) {
    PlayTheFrontDoor();
}

TEST_P(PastVantorByTouch, FrontDoor) {
    PlayTheFrontDoor();
}

// The cutters may be picked up in the house or in the yard. Take passes over an item that is
// absent or already held, so the call can stand in both places.
TEST_P(PastVantor, SpecialDelivery) {
    sneak.Attempt([&] {
        AwaitHimAtHisDesk();
        Take("Cutters");
        sneak.WalkTo("EntranceStart");
    });
    sneak.Attempt([&] {
        AwaitHimAtHisDesk();
        // The television lures him off so that the order can be placed on his computer, as on the
        // way to the front door.
        Use("TelevisionSet");
        sneak.WalkTo("PatrolBackHall");
        sneak.AwaitHimAt("DecoyTelevision");
        SneakInto("StreamingComputer");
        PressOnComputer({"DeliveryApp", "Order"});
        Leave();
        GoThrough("YardDoor");
    });
    sneak.Attempt([&] {
        Take("Cutters");
        Use("GardenGate/Leaf");
        // The first use only sets the tie coming apart; the second has to wait until it is gone
        // from the scene.
        bot.WaitUntil("the tie to part", [] { return !Find("GardenGate/Tie").IsActiveInHierarchy(); });
        Use("GardenGate/Leaf");
    });
    ExpectEnding(2);
}

TEST_P(PastVantor, OffAir) {
    sneak.Attempt([&] {
        AwaitHimAtHisDesk();
        // The fuse room is dark: the wires are told apart by the torch's light.
        Take("TorchDead");
        Take("Battery");
        GoThrough("BasementDoor");
    });
    sneak.Attempt([&] {
        // Repeated for parts that were not lying in the house. With both in hand the inventory
        // must hold the finished torch.
        Take("TorchDead");
        Take("Battery");
        ASSERT_TRUE(Service<Inventory::InventoryStorage>().HasItem("Torch"));
        sneak.AwaitWork({"WorkshopPoint"});
        sneak.WalkTo("PatrolStorage");
        sneak.WalkTo("PatrolBoilerRoom");
        // The z coordinate of a lane beside the tiles. The bot moves sideways only here and steps
        // onto a tile and back along z, so it does not cut across others on its way to the next in
        // the sequence.
        constexpr float Aisle = 9.75f;
        bot.WalkTo(Vec3(13.8f, 0, Aisle));
        for (const auto& tile : Find<GameplayFeatures::FloorTileComponent>("TilePuzzle").Sequence()) {
            const Vec3 place = tile->Owner().Position();
            bot.WalkStraightTo({place.x, 0, Aisle}, 0.1f);
            bot.WalkStraightTo(place);
            // The pause keeps the bot standing on the tile before it backs out.
            bot.Wait(1);
            bot.WalkStraightTo({place.x, 0, Aisle}, 0.1f);
        }
    });
    sneak.Attempt([&] {
        SneakInto("Remote");
        Solutions::DriveTheCourse(bot);
        bot.Halt();
        WaitForControl();
    });
    sneak.Attempt([&] {
        // The torch, the only thing held, was put away for the drive.
        if (!Service<Inventory::SelectableItemsHandler>().IsLitInHand("Torch"))
            bot.TakeOut(1);
        ASSERT_TRUE(Service<Inventory::SelectableItemsHandler>().IsLitInHand("Torch"));
        SneakInto("Wiring/Cover");
        // Each wire goes to the socket of the same colour.
        for (const std::string colour : {"Yellow", "Green", "Blue", "Red"})
            Drag("Wire" + colour, "Socket" + colour);
    });
    ExpectEnding(3);
}

TEST_P(PastVantor, OverTheFence) {
    sneak.Attempt([&] {
        AwaitHimAtHisDesk();
        // What is not lying in the house is passed over here; the stick is looked for again in the
        // yard.
        Take("String");
        Take("Stick");
        GoThrough("YardDoor");
    });
    std::string code;
    sneak.Attempt([&] {
        // The stick may lie by the east fence, beyond the beds where he works.
        sneak.WalkTo("PatrolPond");
        sneak.AwaitWork({"VegetablesPoint", "BarbecuePoint", "PatioPoint"});
        Take("Stick");
    });
    sneak.Attempt([&] {
        // Whichever note is active carries the code. It stays in the outer variable for the shed's
        // lock, even if this attempt is repeated and returns early.
        for (const char* note : {"PondNote1", "PondNote2", "PondNote3"})
            if (Find(note).IsActiveSelf())
                code = ReadCode(note);
        // He may catch the player on the way out of the game, after the key is up: then the pond is done with.
        if (Flag("ShedKeyFished"))
            return;
        SneakInto("PondGame/Water");
        // A cast can miss, so up to six are made; the flag ends the loop as soon as the key is up.
        for (int casts = 0; casts < 6 && !Flag("ShedKeyFished"); ++casts) {
            Solutions::HookAt(bot, "SunkenKey");
            bot.Wait(2.5f);
        }
        WaitForControl();
    });
    sneak.Attempt([&] {
        // The lock is by the shed's door, in sight of the lawn that he crosses between his jobs.
        sneak.AwaitWork({"VegetablesPoint", "BarbecuePoint", "PatioPoint"});
        SneakInto("ShedLock/Cover");
        Solutions::Dial(bot, code);
        WaitForControl();
        Use("ShedDoor");
    });
    sneak.Attempt([&] {
        SneakInto("LadderBench/Cover");
        // Every rung fits the gap of its own number.
        for (const std::string number : {"2", "3", "4", "5"})
            Drag("LooseRung" + number, "Gap" + number);
        WaitForControl();
    });
    // Both uses share one attempt, so a capture between them starts again from the first.
    sneak.Attempt([&] {
        Use("FenceClimb");
        Use("FenceClimb");
    });
    ExpectEnding(4);
}

TEST_P(PastVantor, TopCorner) {
    sneak.Attempt([&] {
        AwaitHimAtHisDesk();
        // The shooter is found by its component, so the test does not depend on the object's name.
        Use(FindComponent<Inventory::BerryShooterUseBehaviour>()->Owner());
        GoThrough("YardDoor");
    });
    sneak.Attempt([&] {
        // Stands three units along z from where the ball will land, clear of the spot itself.
        bot.WalkTo(Find("RoofBallLanding").Position() + Vec3(0, 0, 3));
        bot.Tap(Key::Digit1);
        bot.Wait(0.5f);
        // Aims a little above the ball's origin, after half a second for the shooter to come to
        // hand.
        bot.LookAt(Find("RoofBall").Position() + Axis::Up * 0.3f);
        bot.Tap(Key::F);
        bot.WaitUntil("the ball to be hit", [] { return Flag("BallDown"); }, 2);
        // The ball has been hit but still has to fall before it can be used.
        bot.Wait(2.2f);
        Use("LooseBall");
    });
    sneak.Attempt([&] { Use("KickSpot"); });
    sneak.Attempt([&] {
        Use("WaitingBall");
        bot.Wait(0.4f);
        EXPECT_FALSE(Find("Vantor/Figure").IsActiveInHierarchy()) << "he stands beside his double";
        // The figure must stay hidden through the three lines of dialogue and be back after them.
        for (int line = 0; line < 3; ++line) {
            bot.Press("DialogView/Next");
            bot.Wait(0.5f);
        }
        bot.Wait(1.2f);
        EXPECT_TRUE(Find("Vantor/Figure").IsActiveInHierarchy());
        // A kick may fail, so five are allowed; winning ends the loop early.
        for (int kick = 0; kick < 5 && !Flag("PenaltiesWon"); ++kick)
            Solutions::KickPastTheKeeper(bot);
    });
    ExpectEnding(5);
}

TEST_P(PastVantor, GoodNeighbour) {
    // The chore loops below stop as soon as this view closes, so their limits only bound a chore
    // that never ends.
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
        // Four wipes for each of six spots: wipes 0 to 3 go to Dirt1, and 20 to 23 to Dirt6.
        for (int wipe = 0; wipe < 24; ++wipe)
            bot.Press(Find(fmt::format("CleaningChore/Dirt{}", wipe / 4 + 1)));
        WaitForControl();
        SneakInto("Sauce/Cover");
        // The names repeat because each drag adds one piece: three tomatoes, one garlic and two
        // basil.
        for (const std::string name : {"Tomato", "Tomato", "Tomato", "Garlic", "Basil", "Basil"})
            Drag("Sauce/" + name, "MixingPot");
        WaitForControl();
        GoThrough("YardDoor");
    });
    sneak.Attempt([&] {
        sneak.WalkTo("PatrolPond");
        sneak.AwaitWork({"PatioPoint"});
        SneakInto("PaintingChore/Start");
        // Rows lie 0.27 apart: 0.13, 0.40, 0.67 and so on.
        for (int row = 0; row < 6 && isWorking(); ++row)
            Solutions::Spray(bot, 0.13f + 0.27f * static_cast<float>(row));
        WaitForControl();
    });
    // Each door is an attempt of its own, so a capture beyond the first does not send the bot
    // looking for a door it has already passed.
    sneak.Attempt([&] { GoThrough("HouseDoor"); });
    sneak.Attempt([&] { GoThrough("BasementDoor"); });
    sneak.Attempt([&] {
        // After a capture the flag shows whether carrying is still needed, so finished work is not
        // begun again.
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
    // The bot stands still until it is caught; the long wait is cut short by the exception that a
    // capture raises.
    const auto standByHisDesk = [&] {
        bot.WalkTo("WorkDesk", 1);
        bot.Wait(300);
    };
    // Attempt starts over after each of the first two captures and gives up at the third, when no
    // life is left; that error is the expected result here.
    ASSERT_THAT(FailureOf([&] { sneak.Attempt(standByHisDesk); }), ::testing::HasSubstr("last life"));
    bot.Halt();
    bot.WaitUntil("the offer to go on", [] { return static_cast<bool>(Shown("CaptureView", "GiveUp")); }, 60);
    bot.Step(2);
    bot.Press("CaptureView/GiveUp");
    ExpectEnding(7);
}

} // namespace
} // namespace CodeBase::Testing
