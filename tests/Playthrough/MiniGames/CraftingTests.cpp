/*
 * Plays two benches, the sauce pot and the ladder, with real drags, by mouse and again by touch.
 * The tests boot a level, open a bench through its cover, drag parts onto places and then read
 * flags, the recipe's counts or the parts' positions. A bench must be open before a part can be
 * dragged, and a finished one closes by itself, which WaitForControl waits for.
 */
#include "CodeBase/GameplayFeatures/Crafting/CraftingParts.h"
#include "MiniGameTest.h"

namespace CodeBase::Testing {
namespace {

using GameplayFeatures::CraftingPartBase;

class CraftingTest : public MouseOrTouchTest {
protected:
    void Drag(const std::string& part, const std::string& place) {
        bot.Drag(bot.ScreenPoint(Find(part)), Vec2(Camera::Main()->WorldToScreenPoint(Find(place).Position())));
        bot.Wait(0.4f);
    }

    void Add(std::initializer_list<const char*> ingredients) {
        for (const char* ingredient : ingredients)
            Drag(ingredient, "MixingPot");
    }
};
INSTANTIATE_TEST_SUITE_P(ByMouseAndByTouch, CraftingTest, ::testing::Bool());

TEST_P(CraftingTest, OnlyTheRecipeMakesTheSauceAndAWrongMixMustBeThrownOut) {
    Play("4.House");
    Begin("RecipeNote");
    Leave();
    Begin("Sauce/Cover");
    Add({"Tomato", "Garlic"});
    Leave();
    EXPECT_FALSE(Find("RecipeView").IsActiveSelf());
    EXPECT_FALSE(Flag("SauceDone"));

    Begin("Sauce/Cover");
    EXPECT_EQ(DigitsIn("RecipeView", "TomatoRow/Count"), "1") << "the pot keeps what is in it";
    // The pot already holds one Tomato and one Garlic, so the first four of these bring it to six
    // parts. The second Basil is not taken, which is why its count stays at 1 below.
    Add({"Chilli", "Tomato", "Tomato", "Basil", "Basil"});
    EXPECT_FALSE(Flag("SauceDone"));
    EXPECT_EQ(DigitsIn("RecipeView", "BasilRow/Count"), "1");

    bot.Press("StartOver");
    // Three Tomatoes, two Basils and one Garlic, dropped in mixed order into the emptied pot.
    Add({"Basil", "Tomato", "Garlic", "Tomato", "Basil", "Tomato"});
    WaitForControl();
    EXPECT_TRUE(Flag("SauceDone"));
    EXPECT_FALSE(Find("RecipeView").IsActiveSelf());
}

TEST_P(CraftingTest, TheFirstDragCountsAsSoonAsTheBenchAsksForIt) {
    Play("4.House");
    bot.Use("Sauce/Cover");
    // A drag made the moment that the hint and the cursor show is not lost to the view still gliding in.
    bot.WaitUntil("the bench's hint", [] {
        const Ref<SceneObject> hint = Shown("FeatureView", "SafeArea/HintPlate");
        return hint && hint->IsActiveInHierarchy();
    });
    EXPECT_TRUE(Application::IsMobile() || !Cursor::IsLocked());
    Add({"Tomato"});
    EXPECT_EQ(DigitsIn("RecipeView", "TomatoRow/Count"), "1");
}

TEST_P(CraftingTest, NeitherASecondFingerNorLeavingInMidDragLosesARung) {
    Play("Yard");
    Service<DataStorage::IRuntimeValueRegistry>().SetValue("ShedUnlocked", true);
    Begin("LadderBench/Cover");
    const Vec3 home = Find("LooseRung2").Position();
    // A rung let go over another rung's gap must return to exactly where it lay.
    Drag("LooseRung2", "Gap3");
    EXPECT_EQ(Find("LooseRung2").Position(), home);

    auto& devices = Subsystem<Devices>();
    const Vec2 grip = bot.ScreenPoint(Find("LooseRung2"));
    // The first point presses on the rung and the second, 60 pixels higher, makes the touch a
    // drag. Finger 0 then stays down.
    for (const Vec2& point : {grip, grip + Vec2(0, 60)}) {
        devices.SendTouch(0, point);
        bot.Step(2);
    }
    devices.SendTouch(1, bot.ScreenPoint(Find("LooseRung3")));
    bot.Step(2);
    EXPECT_NE(Find("LooseRung2").Position(), home);
    EXPECT_FALSE(Find<CraftingPartBase>("LooseRung3").IsActive());
    // Leaving does not lift finger 0, so the bench closes with the rung still held. The fingers
    // are released afterwards, or the drags below would begin with old touches down.
    Leave();
    devices.ReleaseAll();
    EXPECT_EQ(Find("LooseRung2").Position(), home);

    Begin("LadderBench/Cover");
    for (const std::string number : {"2", "3", "4", "5"})
        Drag("LooseRung" + number, "Gap" + number);
    WaitForControl();
    EXPECT_TRUE(Flag("LadderBuilt"));
    EXPECT_THAT(Said(), testing::HasSubstr("over the fence"));
}

} // namespace
} // namespace CodeBase::Testing
