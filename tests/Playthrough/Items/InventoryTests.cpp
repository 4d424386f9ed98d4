/*
 * Plays the inventory through a bot's input and compares what the storage reports with what lies
 * in the level. Tests enter a level, fill the storage directly with Give or pick things up with
 * Take, and call Record once the setup is done, so that the event list holds only what follows.
 * Order matters in that list, since most tests compare it whole. The touch and stun tests set
 * their platform or preferences before loading, and the last suite tries the item spots of three
 * levels.
 */
#include "CodeBase/Ai/Npc.h"
#include "CodeBase/Ai/States.h"
#include "CodeBase/Inventory/InventorySystem.h"
#include "CodeBase/Inventory/Selectable/BerryShooter.h"
#include "CodeBase/Inventory/Selectable/BerryShooterHandler.h"
#include "CodeBase/Inventory/Selectable/Flashlight.h"
#include "Engine/Platform/Devices.h"
#include "Engine/Rendering/Material.h"
#include "Engine/UI/EventSystem.h"
#include "Playthrough/Outskirts/OutskirtsTest.h"
#include "Support/ClipListener.h"

namespace CodeBase::Testing {

namespace {

using namespace Inventory;
using ::testing::ElementsAre;

class Items : public OutskirtsTest {
protected:
    static InventoryStorage& Storage() { return Service<InventoryStorage>(); }
    static SceneObject& Lying(const std::string& itemID) { return Service<InventorySystem>().GetItem(itemID).Owner(); }
    static int Ammo() { return Service<BerryShooterHandler>().AmmoCount(); }
    // Read from the global shader values, so the tests see the light's range as the shaders get
    // it, not as the torch reports it.
    static float ConeRange() { return GlobalShaderValues().GetFloat(ShaderProperty::SpotRange); }

    /// The objects of that id in the level and in the hand.
    static std::ptrdiff_t Count(const std::string& itemID) {
        // Counts components, not slots: an item that is held but not in the hand has no object and
        // counts as 0.
        return std::ranges::count(FindComponents<Item>(), itemID, [](const auto& item) { return item->ConfigID(); });
    }

    void Take(const std::string& itemID) {
        bot.Use(Lying(itemID));
        bot.Wait(0.2f);
    }

    // Adds straight to the storage, with no walking or clicking, so the order of the ids decides
    // the slots. Steps are run after each id, before the next is added.
    void Give(std::initializer_list<const char*> itemIDs) {
        for (const char* itemID : itemIDs) {
            Storage().AddNewItem(itemID);
            Step(5);
        }
    }

    /// What is dropped lands between the feet.
    void StepBack() {
        bot.Move({0, -1});
        bot.Wait(0.4f);
        bot.Move({});
        bot.Wait(1);
    }

    void Record() {
        const auto record = [&](ItemIdEvent& event, std::string what) {
            // The label is captured by value, because the parameter is gone by the time an event
            // fires.
            event.Subscribe(this, [this, what](const std::string& itemID) { events.push_back(what + itemID); });
        };
        record(Storage().OnItemAdded, "added ");
        record(Storage().OnItemRemoved, "removed ");
        record(Storage().OnItemDeleted, "deleted ");
        record(Storage().OnItemSelected, "selected ");
        record(Storage().OnItemDeselected, "deselected ");
    }

    std::vector<std::string> events;
};

TEST_F(Items, TheRightShoulderStepsThroughWhatIsHeldAndThenPutsItAway) {
    Enter("4.House");
    Give({"Battery", "FishingRod", "Torch"});
    // Leaves an empty slot between Battery and Torch, which the stepping has to skip. The four
    // presses then give Battery, Torch, nothing, and Battery again.
    Storage().TryDeleteItem("FishingRod");
    Record();
    for (int press = 0; press < 4; ++press) {
        Subsystem<Devices>().Tap(PadButton::RightShoulder);
        Step(4);
    }
    EXPECT_THAT(events, ElementsAre("selected Battery", "deselected Battery", "selected Torch", "deselected Torch",
                                    "selected Battery"));
}

TEST_F(Items, ATorchAndABatteryMakeALightThatComesAlongToTheBasement) {
    Enter("4.House");
    EXPECT_EQ(Count("Battery"), 1) << "One of its three spots";
    Record();
    const auto notice = [] { return Find<Text>("InventoryView/ItemName/Message").GetText(); };
    Take("TorchDead");
    EXPECT_EQ(notice(), "A dead torch. It needs a battery, and he leaves those lying about.")
        << "what is taken says what it is";
    Take("Battery");
    EXPECT_EQ(notice(), "A working torch") << "and what it made, when it made something";
    // The battery completes the recipe as it is taken, so it is never reported as added or deleted
    // itself. Only the torch that was already held is reported as deleted.
    EXPECT_THAT(events, ElementsAre("added TorchDead", "deleted TorchDead", "added Torch"));
    EXPECT_EQ(Count("Battery"), 0);

    GoThrough("BasementDoor", "EntranceFromHouse");
    EXPECT_EQ(Count("TorchDead"), 0) << "It is used up";
    const ClipListener click("sounds/sfx/FlashlightClick.ogg");
    bot.Tap(Key::Digit1);
    // The light is measured in the cellar while the torch is out, so the second press of 1 is what
    // brings the range down from over 5 to under 0.1.
    bot.WalkTo("PatrolCellar");
    bot.LookAt("BoxesSource");
    EXPECT_GT(ConeRange(), 5);
    bot.Tap(Key::Digit1);
    EXPECT_LT(ConeRange(), 0.1f);
    EXPECT_EQ(click.times, 2) << "on as it is taken out, and off as it is put away";
}

TEST_F(Items, ASeventhItemPushesOutTheSelectedOneWhichCanBeTakenAgain) {
    Enter("4.House");
    // Six items fill the inventory, and the third is selected next, so the seventh has a selected
    // item to push out.
    Give({"Fuse", "ShedKey", "Torch", "Football", "Ladder", "FishingRod"});
    Record();
    bot.Tap(Key::Digit3);
    Take("BerryShooter");
    EXPECT_THAT(events, ElementsAre("selected Torch", "deselected Torch", "removed Torch", "added BerryShooter"));
    StepBack();
    EXPECT_EQ(Count("Torch"), 1) << "It has left the hand";
    bot.LookAt(Lying("Torch"));

    // The inventory is still full but nothing is selected now, so taking the torch back pushes out
    // Fuse from the first slot. The torch goes into a slot unlit, which the cone range confirms.
    events.clear();
    Take("Torch");
    EXPECT_THAT(events, ElementsAre("removed Fuse", "added Torch")) << "With none selected the first goes";
    EXPECT_LT(ConeRange(), 0.1f);
    StepBack();
    Take("Fuse");
    EXPECT_TRUE(Storage().HasItem("Fuse"));
}

TEST_F(Items, NumberKeysSelectAndBuyOneExtraSlot) {
    Enter("Yard");
    Give({"Fuse", "ShedKey"});
    Record();
    // Slots are numbered in the order of Give, so 2 stands for ShedKey. The round has to end with
    // ShedKey selected, as the pause below relies on it.
    for (const Key key : {Key::Digit2, Key::Digit0, Key::Digit9, Key::Digit4, Key::Digit2})
        bot.Tap(key);
    EXPECT_THAT(events, ElementsAre("selected ShedKey", "deselected ShedKey", "selected Fuse", "deselected Fuse",
                                    "selected ShedKey"));

    // Two keys past the sixth slot are pressed, yet the count may only rise from 6 to 7, and the
    // button for more is then withdrawn.
    for (const Key key : {Key::Digit7, Key::Digit8})
        bot.Tap(key);
    bot.Wait(1);
    EXPECT_EQ(Storage().SlotCount(), 7);
    EXPECT_FALSE(Find("AddSlot").IsActiveSelf());

    // Pausing has to put the selected item away as well as hide the view.
    bot.Pause();
    bot.Wait(0.2f);
    EXPECT_EQ(events.back(), "deselected ShedKey");
    EXPECT_FALSE(Find("InventoryView").IsActiveSelf());
}

TEST_F(Items, RecipesChainInTheirOrderAndSpareOtherCopies) {
    Put("configs/CraftConfigsRepository.json", R"({"$type": "CraftConfigsRepository", "configs": [
        {"itemID": "Torch", "parts": ["Battery", "Fuse"]}, {"itemID": "Football", "parts": ["Fuse", "Battery"]},
        {"itemID": "Ladder", "parts": ["Torch", "String"]}]})");
    Enter("Yard");
    Give({"String", "Battery", "Battery"});
    Record();
    // Fuse fits both of the first two recipes, and the earlier one wins: it makes Torch, which at
    // once joins String to make Ladder. Neither Fuse nor the passing Torch is reported, and the
    // second Battery is spared.
    Give({"Fuse"});
    EXPECT_THAT(events, ElementsAre("deleted Battery", "deleted String", "added Ladder"));
    EXPECT_TRUE(Storage().HasItem("Battery"));
    EXPECT_THAT(FailureOf([] { Storage().AddNewItem("Unicorn"); }), ::testing::HasSubstr("Unicorn"));
}

TEST_F(Items, TheObjectInTheHandGoesOnlyWithTheLastCopy) {
    Enter("Yard");
    Give({"BerryShooter", "BerryShooter"});
    const SceneObject& hand = Service<Player::IItemPivot>().ItemPivot();
    // With two copies the first drop leaves one object in the hand and the second leaves none.
    for (const std::size_t left : {1, 0}) {
        Storage().TryDropItem("BerryShooter");
        Step(2);
        EXPECT_EQ(hand.Children().size(), left);
    }
}

TEST_F(Items, ASpotMayTakeItsItemBackAndLightsTheCrosshairOnlyForAClickThatDoesSomething) {
    Put("templates/YardItems.json", R"({"$type": "Template", "name": "Spots", "children": [
        {"name": "Spot", "template": "templates/ItemSpot.json", "at": "PatrolPatio",
         "components": {"SpawnPoint": {"data": {"itemID": "Fuse"}, "canTakeItemBack": true}}},
        {"name": "Plain", "template": "templates/ItemSpot.json", "at": "PatrolPatio", "position": [1.2, 0, 0],
         "components": {"SpawnPoint": {"data": {"itemID": "Battery"}}}}]})");
    Enter("Yard");
    const auto lit = [&](const char* spot) {
        bot.LookAt(spot);
        bot.Step(2);
        return Subsystem<EventSystem>().MouseOverClickable();
    };
    // The same click takes the fuse, puts it back and takes it again. The crosshair stays lit
    // throughout, since a further click would do something in either state.
    for (const bool isHeld : {true, false, true}) {
        bot.Use("Spot");
        bot.Wait(0.5f);
        EXPECT_EQ(Storage().HasItem("Fuse"), isHeld);
        EXPECT_EQ(Count("Fuse"), isHeld ? 0 : 1);
        EXPECT_TRUE(lit("Spot"));
    }
    Storage().TryDeleteItem("Fuse");
    EXPECT_FALSE(lit("Spot")) << "empty, with nothing to take back";

    bot.Use("Plain");
    bot.Step(2);
    EXPECT_TRUE(Storage().HasItem("Battery"));
    // This spot does not take its item back, so the crosshair must go dark without the bot looking
    // away, and the click that follows must leave the battery held.
    EXPECT_FALSE(Subsystem<EventSystem>().MouseOverClickable()) << "as the item goes";
    bot.Click();
    bot.Wait(0.5f);
    EXPECT_TRUE(Storage().HasItem("Battery"));
}

TEST_F(Items, BerriesAndAdvertisementsRefillTheShooter) {
    Enter("Yard");
    Give({"BerryShooter"});
    const auto shoot = [&](int times) {
        for (int i = 0; i < times; ++i)
            bot.Tap(Key::F);
    };
    shoot(1);
    EXPECT_EQ(Ammo(), 5) << "It is not in the hand";
    bot.Tap(Key::Digit1);
    // Nothing is gained by this key while the shooter is full: the six taps that follow use up
    // five berries and the last fires none.
    bot.Tap(Key::R);
    shoot(6);
    EXPECT_EQ(Ammo(), 0);
    EXPECT_TRUE(Find("MoreBerries").IsActiveInHierarchy());

    Take("Rowanberry");
    EXPECT_EQ(Ammo(), 2);
    EXPECT_FALSE(Storage().HasItem("Rowanberry"));
    EXPECT_TRUE(Find("BerryShooterView/Shoot").IsActiveInHierarchy());
    bot.Wait(3);
    shoot(2);
    // Five shots and then two more make seven, but only five berry objects exist.
    EXPECT_EQ(FindComponents<Berry>().size(), 5) << "Berries are used again";
    bot.Tap(Key::R);
    bot.WaitUntil("the reward", [] { return Ammo() == 5; });

    GoThrough("HouseDoor", "EntranceFromYard");
    bot.WaitUntil("the inventory", [] { return Find("InventoryView").IsActiveSelf(); }, 60);
    bot.Tap(Key::Digit1);
    shoot(1);
    // The new level starts without the old berries, so a single shot leaves exactly one.
    EXPECT_EQ(FindComponents<Berry>().size(), 1);
}

TEST_F(Items, ABerryStunsVantor) {
    Subsystem<Preferences>().SetString("DifficultyData", R"({"difficultyID": 1})");
    Boot("4.House");
    bot.Wait(1);
    Take("BerryShooter");
    bot.Tap(Key::Digit1);
    bot.WalkTo(Vec3(12.6f, 3.2f, 10));
    Ai::Npc& vantor = Find<Ai::Npc>("Vantor");
    // The aim is taken once, one unit above his position, and does not follow him, so the shot
    // comes straight after it.
    bot.LookAt(vantor.Owner().Position() + Axis::Up);
    bot.Tap(Key::F);
    bot.WaitUntil(
        "the berry to stun him",
        [&] { return vantor.GraphAgent().Value<Ai::State>(Ai::Npc::CurrentState) == Ai::State::Stunned; }, 2);
}

TEST_F(Items, SlotsAndTheShooterWorkByTouch) {
    // Set before the bot is replaced and the level entered, so that both start out in touch mode.
    Subsystem<Platform>().isMobile = true;
    bot = Bot(Bot::Controls::Touch);
    Enter("Yard");
    Give({"BerryShooter"});
    bot.Press("InventoryView/Slots");
    EXPECT_FALSE(Find("BerryShooterView").IsActiveSelf()) << "That slot is empty";
    bot.Press(*Find("InventoryView/Slots").Children().front());
    bot.Step(2);
    bot.Press("BerryShooterView/Shoot");
    bot.Step(2);
    EXPECT_EQ(Ammo(), 4);
    EXPECT_FALSE(Find("Reticle").IsActiveSelf());
}

class ItemSpots : public Items, public ::testing::WithParamInterface<const char*> {};

TEST_P(ItemSpots, AreAllWithinReach) {
    Enter(GetParam());
    const RefList<SpawnPoint> spots = FindComponents<SpawnPoint>();
    ASSERT_FALSE(spots.empty());
    for (const auto& spot : spots) {
        bool wasClicked = false;
        auto& clicks = spot->Owner().GetComponent<Interactive::InteractiveComponent>()->OnInteracted;
        // Taken before the click. The reference turns false once the item's object is gone, which
        // is how the last check knows that it was picked up.
        const Ref<Item> item = spot->Owner().GetComponentInChildren<Item>();
        clicks.Subscribe(this, [&] { wasClicked = true; });
        // Turns a failed approach into text, so one unreachable spot is reported and the loop goes
        // on to the others.
        EXPECT_EQ(FailureOf([&] { bot.Use(spot->Owner()); }), "");
        bot.Step(4);
        // The handler refers to a local of this round, so it must be gone before the round ends.
        clicks.Unsubscribe(this);
        EXPECT_TRUE(wasClicked || !spot->Owner().GetComponentInChildren<Item>()) << spot->Owner().Name();
        EXPECT_FALSE(item) << spot->Owner().Name();
    }
}

INSTANTIATE_TEST_SUITE_P(InEachLevel, ItemSpots, ::testing::Values("4.House", "Yard", "Basement"));

} // namespace

} // namespace CodeBase::Testing
