/*
 * Checks how doors, floor tiles, the radio, a tin, the stairs and the crosshair answer to the
 * player and to Vantor. The fixture reads messages, Vantor's state and his work from the running
 * game, and can set the player down elsewhere when walking is not the point. Several tests watch a
 * value through the bot's frame callback, which runs while the bot walks or waits. Those that wait
 * for minutes of game time use longer frames.
 */
#include "CodeBase/Ai/Npc.h"
#include "CodeBase/Ai/Points/NpcPoint.h"
#include "CodeBase/Ai/Senses/PlayerDetectionHandler.h"
#include "CodeBase/Ai/States.h"
#include "CodeBase/GameplayFeatures/FloorTiles/FloorTile.h"
#include "CodeBase/Inventory/InventorySystem.h"
#include "CodeBase/Player/PlayerInterfaces.h"
#include "CodeBase/Quests/QuestSystem.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Rendering/Renderer.h"
#include "Playthrough/MiniGames/MiniGameTest.h"

namespace CodeBase::Testing {
namespace {

using Ai::State;
using ::testing::AnyOf;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Pair;

/// The small things in the levels that react to the player and to Vantor.
class Props : public MiniGameTest {
protected:
    static std::string Toast() {
        // The text counts only while the view is up, so an old message that has been hidden reads
        // as empty.
        return Find("MessageView").IsActiveSelf() ? Find<Text>("MessageView/Message").GetText() : "";
    }
    static Ai::Npc& Vantor() { return *FindComponent<Ai::Npc>(); }
    static State HisState() { return Vantor().GraphAgent().Value<State>(Ai::Npc::CurrentState); }
    static void PutPlayer(Vec3 position) {
        Service<Player::IPlayerHandler>().SetPlayerPositionAndRotation(position, FromEuler({0, 0, 0}));
    }
    /// In the bathroom, where he has no business.
    static void PutPlayerAway() { PutPlayer(Find("DoorBathroom").Position() + Vec3(-2, 0, 0.5f)); }
    static std::string HisWork() {
        const auto point = Vantor().GraphAgent().Value<Ref<Ai::NpcPoint>>(Ai::Npc::CurrentPoint);
        // He counts as working only while a clip plays, so a point that he is still walking to
        // gives an empty name, as does having no point.
        return point && Vantor().GetNpcAnimator().IsPlayingClip() ? point->Owner().Name() : "";
    }
    /// A component of a class that is private to its source file.
    static const Component& ComponentNamed(const SceneObject& object, std::string_view type) {
        // Compares the name of the object's real type, because the class itself can't be named
        // here. It throws when nothing matches, so the reference it returns is always to a
        // component.
        for (const auto& component : object.Components())
            if (const Component& each = *component; ShortNameOf(typeid(each)) == type)
                return each;
        throw Error("{} has no {}", object.Name(), type);
    }
};

TEST_F(Props, TheFrontDoorSaysWhatItWantsAndItsKeypadOffersAHintForAnAd) {
    Play("4.House");
    bot.Use("MainDoor");
    EXPECT_THAT(Toast(), AnyOf("Locked. The keypad beside it wants a code.",
                               "Still locked. He must have written the code down somewhere."));

    Begin("MainDoorLock/Cover");
    ASSERT_TRUE(Find("WatchAd").IsActiveInHierarchy());
    bot.Press("WatchAd");
    // The hint uses up the offer for this visit only: the button goes at once and is back when the
    // keypad is opened again.
    bot.Step(2);
    EXPECT_THAT(Toast(), HasSubstr("he leaves the code out"));
    EXPECT_FALSE(Find("WatchAd").IsActiveInHierarchy());
    Leave();

    Begin("MainDoorLock/Cover");
    EXPECT_TRUE(Find("WatchAd").IsActiveInHierarchy()) << "offered on each visit until the code is known";
    Leave();
    EXPECT_FALSE(Find("WatchAd").IsActiveInHierarchy()) << "withdrawn with the keypad";

    // With the code known the door's message changes, and the keypad has no hint left to offer.
    Service<Quests::QuestSystem>().CompleteQuest("Найти код от замка");
    bot.Wait(4);
    bot.Use("MainDoor");
    EXPECT_EQ(Toast(), "I know the code. The keypad is right beside the door.");
    Begin("MainDoorLock/Cover");
    EXPECT_FALSE(Find("WatchAd").IsActiveInHierarchy());
}

TEST_F(Props, TheKeypadsHintForAnAdIsReachedByTouch) {
    UseTouch();
    Play("4.House");
    Begin("MainDoorLock/Cover");
    bot.Press("WatchAd");
    ASSERT_TRUE(Bot::IsAdvertisementUp());
    // The advertisement is watched to the end before it is closed, and the hint is expected only
    // after that.
    bot.WaitUntil("the whole countdown", [] { return Find<Text>("Ads/AdCard/Window/Countdown").GetText() == "0"; });
    bot.CloseAdvertisement();
    bot.Step(2);
    EXPECT_THAT(Toast(), HasSubstr("he leaves the code out"));
    EXPECT_FALSE(Find("WatchAd").IsActiveInHierarchy());
    Leave();
    // Closing the advertisement and leaving the keypad must also end the mini-game's state, or the
    // player would stay held in it.
    EXPECT_FALSE(IsIn<GameplayFeatures::FeatureState>());
}

TEST_F(Props, LeavingTheTileCorridorPutsOutAHalfWalkedRun) {
    Play("Basement");
    const auto& order = Find<GameplayFeatures::FloorTileComponent>("TilePuzzle").Sequence();
    const Vec3 first = order[0]->Owner().Position();
    bot.WalkTo(Vec3(13.8f, 0, 9.75f));
    // Goes along the aisle to the tile's own x and only then turns onto it, so that no other plate
    // is stepped on.
    bot.WalkStraightTo({first.x, 0, 9.75f}, 0.1f);
    bot.WalkStraightTo(first);
    bot.WaitUntil("the first plate to light", [&] { return order[0]->IsSolved(); }, 3);

    bot.WalkStraightTo({first.x, 0, 9.75f}, 0.1f);
    // Walks out of the corridor with one plate lit. That must put the plate out and be logged, and
    // the run must then start afresh from the same plate.
    bot.WalkStraightTo({12, 0, 9.75f});
    EXPECT_FALSE(order[0]->IsSolved());
    EXPECT_THAT(logLines, Contains(HasSubstr("The tile run was left unfinished")));

    bot.WalkStraightTo({first.x, 0, 9.75f}, 0.1f);
    bot.WalkStraightTo(first);
    bot.WaitUntil("the run to count again", [&] { return order[0]->IsSolved(); }, 3);
}

TEST_F(Props, APlateCountsFromItsEdgeAndOnlyAWrongOneStoodOnPutsTheRunOut) {
    Play("Basement");
    constexpr float Aisle = 9.75f;
    const auto& puzzle = Find<GameplayFeatures::FloorTileComponent>("TilePuzzle");
    const auto& order = puzzle.Sequence();
    // The tiles are 0.9 m square; a point is given from a tile's middle, towards the aisle between the two rows.
    const auto beside = [&](const Ref<GameplayFeatures::FloorTile>& tile, float across, float along) {
        const Vec3 place = tile->Owner().Position();
        // Turns the offset towards the aisle from either row: with across 0.38, a tile at z 9
        // gives 9.38 and one at z 10.5 gives 10.12.
        return place + Vec3(along, 0, place.z < Aisle ? across : -across);
    };
    const auto offset = [](const Ref<GameplayFeatures::FloorTile>& tile) {
        // Height is multiplied away, which leaves the distance from the tile's middle along each
        // floor axis.
        return glm::abs((Bot::Position() - tile->Owner().Position()) * Vec3(1, 0, 1));
    };
    bot.WalkTo(Vec3(13.8f, 0, Aisle));

    // Standing on the first tile's edge fills it, with a rising note.
    auto& tone = Find<AudioSource>("TilePuzzle/Tone");
    float highest = 0;
    // Keeps the highest pitch heard while the note plays, as the note has stopped by the time it
    // is checked.
    bot.onFrame = [&] { highest = std::max(highest, tone.IsPlaying() ? tone.Pitch() : 0.0f); };
    bot.WalkStraightTo({order[0]->Owner().Position().x, 0, Aisle}, 0.1f);
    // A tile reaches 0.45 from its middle, so 0.38 is just 0.07 inside the edge.
    bot.WalkStraightTo(beside(order[0], 0.38f, 0), 0.04f);
    ASSERT_GT(offset(order[0]).z, 0.3f) << "not on the edge";
    bot.WaitUntil("the first plate to light from its edge", [&] { return order[0]->IsSolved(); }, 2);
    // The callback refers to locals of this test and would go on measuring during the next walks.
    bot.onFrame = nullptr;
    bot.Step(2);
    EXPECT_GT(highest, 1.2f) << "the note did not rise as the tile filled";
    EXPECT_FALSE(tone.IsPlaying()) << "the note went on once the tile was lit";

    // A wrong tile brushed along its side and at its corner, the body half over it, leaves the run as it was.
    const Ref<GameplayFeatures::FloorTile>& wrong = order[2];
    bot.WalkStraightTo({order[0]->Owner().Position().x, 0, Aisle}, 0.1f);
    bot.WalkStraightTo({wrong->Owner().Position().x - 0.8f, 0, Aisle}, 0.1f);
    bot.WalkStraightTo(beside(wrong, 0.55f, -0.8f), 0.05f);
    float nearest = 1;
    bot.onFrame = [&] { nearest = std::min(nearest, offset(wrong).z); };
    // Passes along the side at 0.55, which is 0.1 outside the edge, then moves in to 0.5 by the
    // corner. The body overlaps the tile while its middle stays off it.
    bot.WalkStraightTo(beside(wrong, 0.55f, 0.5f), 0.05f);
    bot.WalkStraightTo(beside(wrong, 0.5f, 0.5f), 0.04f);
    bot.Wait(0.5f);
    bot.onFrame = nullptr;
    // Proves that the walk came close enough to matter, since a wide berth would also leave the
    // run untouched.
    EXPECT_LT(nearest, 0.6f) << "the walk kept clear of the tile";
    EXPECT_TRUE(order[0]->IsSolved()) << "brushing a wrong tile put the run out";
    EXPECT_EQ(wrong->WrongLeft(), 0);

    // Standing on its edge does, and it blinks, here and on the board.
    bot.WalkStraightTo(beside(wrong, 0.4f, 0), 0.04f);
    bot.Step(2);
    EXPECT_FALSE(order[0]->IsSolved());
    EXPECT_GT(wrong->WrongLeft(), 0);
    // The index starts at 0 and the lamps at 1, so the tile at index 2 has Lamp3 on the board.
    const auto index = std::ranges::find(puzzle.Tiles(), wrong) - puzzle.Tiles().begin();
    EXPECT_GT(Find<GameplayFeatures::FloorTile>(fmt::format("Board/Lamp{}/Plate", index + 1)).WrongLeft(), 0);
}

TEST_F(Props, TheFuseBoxLampIsRedUntilItIsRewired) {
    Play("Basement");
    const Color lamp = Find<Renderer>("Wiring/Case/Lamp").MaterialInstance().emission;
    // Red has to be more than twice green: 0.9 against 0.3 passes, while a yellow of 0.9 and 0.9
    // does not.
    EXPECT_GT(lamp.r, 2 * lamp.g);
}

TEST_F(Props, TheRadioChangesStationEachTimeItIsSwitchedOn) {
    Play("Yard");
    auto& sound = Find<AudioSource>("RadioSet/Sound");
    std::vector<std::string> stations;
    for (int use = 0; use < 3; ++use) {
        bot.Use("RadioSet");
        bot.Step();
        ASSERT_TRUE(sound.IsPlaying());
        stations.push_back(sound.Clip()->Path());
        // Each round lets the sound run out first, so that the next use switches the radio on and
        // not off.
        bot.WaitUntil("the radio to go quiet", [&] { return !sound.IsPlaying(); }, 32);
        bot.Wait(1.5f);
    }
    EXPECT_NE(stations[0], stations[1]);
    // The third use must return to the first station, so there are two that take turns.
    EXPECT_EQ(stations[0], stations[2]);
}

TEST_F(Props, ATinPushedOffTheCartonsFallsAndVantorComesToTheClatter) {
    // Both preferences are stored before the level boots, so that it starts with them.
    Subsystem<Preferences>().SetString("DifficultyData", R"({"difficultyID": 2})");
    Subsystem<Preferences>().SetString("TutorialData", R"({"tutorialCompleted": true})");
    Boot("Basement");
    // He must be settled at work first, so that his coming to the tin can only be put down to the
    // noise.
    bot.WaitUntil("Vantor at the boiler", [] { return HisWork() == "BoilerPoint"; }, 60);
    bot.Use("KnockBox");
    SceneObject& box = Find("KnockBox/Box");
    bot.WaitUntil("the tin on the floor", [&] { return box.Position().y < 0.05f; }, 3);
    EXPECT_GT(box.Position().x, 4.1f) << "it went over the edge";

    bot.WaitUntil("him to hear it", [] { return HisState() == State::CheckNoise; }, 2);
    // The noise is tied to the tin itself and not to the player who pushed it.
    EXPECT_EQ(Vantor().GraphAgent().Value<Ref<SceneObject>>("NoisePoint").Get(), &box);
    // Out of his sight, in the fuse room.
    PutPlayer(Find("FuseDelivered").Position());
    bot.WaitUntil(
        "him at the tin", [&] { return glm::distance(Vantor().Owner().Position(), box.Position()) < 1.5f; }, 20);
    bot.WaitUntil("him back at work", [] { return HisState() == State::Work; }, 20);
}

// A sighting keeps his eyes on the player for a while, and keeps him off the sofa for two minutes.
TEST_F(Props, HavingSpottedThePlayerHeWatchesThemAndStaysOnGuard) {
    Play("4.House");
    auto& television = Find<Ai::NpcPoint>("TelevisionPoint");
    // Longer frames make the wait cheaper: the 121 seconds below take about 1815 of them.
    frameTime = 1.0f / 15;
    const Component& look = ComponentNamed(Vantor().Owner(), "LookAtPlayer");
    // Both starting states are checked first, or the changes below would prove nothing.
    ASSERT_TRUE(television.IsActive());
    ASSERT_FALSE(look.IsEnabled());

    Service<Ai::PlayerDetectionHandler>().SendDetectionEvent();
    bot.Step();
    EXPECT_TRUE(look.IsEnabled());
    EXPECT_FALSE(television.IsActive());
    bot.Wait(13);
    EXPECT_FALSE(look.IsEnabled());
    // Together with the 13 seconds before, this makes 121, just past the two minutes.
    bot.Wait(108);
    EXPECT_TRUE(television.IsActive());
}

// The cutting takes seconds, and what the player is handed meanwhile may push the cutters out of a full inventory.
TEST_F(Props, TheGardenGateStaysTiedIfTheCuttersAreGoneWhenTheWireParts) {
    Play("Yard");
    auto& inventory = Service<Inventory::InventoryStorage>();
    const auto takeTheCutters = [&] {
        bot.Use(Service<Inventory::InventorySystem>().GetItem("Cutters").Owner());
        bot.WaitUntil("the cutters in the inventory", [&] { return inventory.HasItem("Cutters"); }, 1);
    };
    const auto isTied = [] { return Find("GardenGate/Tie").IsActiveInHierarchy(); };
    takeTheCutters();
    // With the cutters in the first slot these five fill the inventory, so the next item pushes
    // the cutters out.
    for (const char* itemID : {"Fuse", "ShedKey", "Torch", "Football", "Ladder"})
        inventory.AddNewItem(itemID);
    bot.Use("GardenGate/Leaf");
    // One second is enough to be in the middle of the cutting, which goes on after the cutters
    // have gone and fails only at its end.
    bot.Wait(1);
    inventory.AddNewItem("FishingRod");
    bot.Step(5);
    ASSERT_FALSE(inventory.HasItem("Cutters")) << "the first item makes room";
    bot.WaitUntil("the cutting to end", [] { return Toast() == "It is tied shut. I need something to cut with."; }, 5);
    EXPECT_TRUE(isTied());
    EXPECT_FALSE(Flag("GateCut"));

    // They lie at the player's feet, and do the job once they are taken up again.
    bot.Move({0, -1});
    bot.Wait(0.4f);
    bot.Move({});
    bot.Wait(1);
    takeTheCutters();
    bot.Use("GardenGate/Leaf");
    bot.WaitUntil("the tie to part", [&] { return !isTied(); }, 6);
    EXPECT_FALSE(inventory.HasItem("Cutters")) << "they are used up";
}

TEST_F(Props, TheStairsCreakUnderVantorAlone) {
    Play("4.House");
    auto& creak = Find<AudioSource>("CreakyStep");
    bool creaked = false;
    // Latches, so a creak of a single frame during the walk is not missed.
    bot.onFrame = [&] { creaked = creaked || creak.IsPlaying(); };
    bot.WalkTo("PatrolHall");
    EXPECT_FALSE(creaked) << "the player came down the stairs";
    // Out of his way, he is left to his rounds, and up to 300 seconds are allowed for them to lead
    // him over the stairs.
    PutPlayerAway();
    frameTime = 1.0f / 15;
    bot.WaitUntil("him on the stairs", [&] { return creak.IsPlaying(); }, 300);
    EXPECT_LT(glm::distance(Vantor().Owner().Position(), Find("CreakyStep").Position()), 2.5f);
}

TEST_F(Props, TheCrosshairRingsWhatAClickWouldUseFromWhereThePlayerStands) {
    Play("4.House");
    SceneObject& door = Find("DoorBathroom");
    const Vec3 handle = door.Position() + Vec3(0, 1.2f, 0);
    const SceneObject& head = Service<Player::IMainCamera>().GetCamera().Owner();
    // What is under the crosshair, and whether it rings it.
    const auto look = [&](Vec3 point) {
        bot.LookAt(point);
        bot.Step(2);
        // The ray is far longer than the player's reach, so a door that is too far off is still
        // named while the ring stays away.
        const auto hit = Physics::Raycast({head.Position(), head.Forward()}, 100);
        const bool rings = Find("Crosshair/Ring").IsActiveSelf();
        // Ring and dot must differ, so exactly one of them is shown at any look.
        EXPECT_NE(rings, Find("Crosshair/Dot").IsActiveSelf()) << "one look at a time";
        return std::pair(hit ? hit->collider->Owner().Path() : "", rings);
    };

    bot.Approach(door);
    EXPECT_THAT(look(handle), Pair(HasSubstr("BathroomDoor"), true));
    EXPECT_THAT(look(door.Position() + Vec3(-2, 1.4f, -2)), Pair(HasSubstr("House/Colliders"), false)) << "a wall";
    EXPECT_THAT(look(handle), Pair(HasSubstr("BathroomDoor"), true));

    // The same handle is looked at from farther off, so that distance alone accounts for the
    // missing ring.
    PutPlayer(door.Position() + Vec3(4, 0, 1));
    EXPECT_THAT(look(handle), Pair(HasSubstr("BathroomDoor"), false)) << "out of reach";
}

} // namespace
} // namespace CodeBase::Testing
