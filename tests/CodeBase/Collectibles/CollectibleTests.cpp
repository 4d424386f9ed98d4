/*
 * Lets a bot collect things in the levels and checks the gallery that shows the finds. Enter
 * prepares preferences and boots a level, while OpenGallery boots without naming one and presses
 * the collection button; the screens are then read through object paths. Where picking things up
 * is not the point, stored JSON or a direct call to the service supplies the finds. Tests that
 * boot more than once call Reopen in between.
 */
#include "CodeBase/Collectibles/CollectibleService.h"
#include "Support/Bot.h"
#include "Support/GameTest.h"

namespace CodeBase::Testing {
namespace {

struct Collection : GameTest {
    static std::string TextOf(std::string_view path) { return Find<Text>(path).GetText(); }
    // Counts the children of Content from 0; at() throws if the index is out of range.
    static SceneObject& Entry(int index) { return *Find("CollectiblesView/Content").Children().at(index); }
    // An object that cannot be found counts as not shown, and so does an active one under an
    // inactive parent.
    static bool IsShown(std::string_view path) { return FindObject(path) && Find(path).IsActiveInHierarchy(); }

    /// At the difficulty at which Vantor ignores the player.
    void Enter(const std::string& level) {
        // Both records are stored before booting so that the game finds them when it starts.
        Subsystem<Preferences>().SetString("DifficultyData", R"({"difficultyID": 0})");
        Subsystem<Preferences>().SetString("TutorialData", R"({"tutorialCompleted": true})");
        Boot(level);
        Run(1);
    }

    void OpenGallery() {
        Boot();
        bot.Press("OpenCollection");
        Step(3);
    }

    Bot bot;
};

TEST_F(Collection, AFindIsInTheGalleryAfterARestartAndGoneFromTheHouse) {
    Enter("4.House");
    for (const char* prize : {"CatHeadset/Prize", "SubscriberAward/Prize", "FirstViewer/Prize"}) {
        bot.Use(prize);
        bot.WaitUntil("the count", [] { return IsShown("CollectibleGameplayView/Popup"); });
        EXPECT_FALSE(IsShown(prize));
        // Waiting until the whole view is hidden keeps the next find from being checked against
        // the popup of this one.
        bot.WaitUntil("the popup to go", [] { return !IsShown("CollectibleGameplayView"); });
    }
    EXPECT_EQ(TextOf("CollectibleGameplayView/Count"), "Added to the collection: 3/6");
    EXPECT_EQ(TextOf("CollectibleGameplayView/Where"), "See it any time from the main menu");

    Reopen();
    OpenGallery();
    EXPECT_EQ(TextOf("CollectiblesView/Count"), "3/6");
    EXPECT_EQ(TextOf("SelectedName"), "Cat headset");
    EXPECT_TRUE(IsShown("Pivot/CatHeadset"));

    Reopen();
    Enter("4.House");
    EXPECT_FALSE(IsShown("CatHeadset/Prize"));
}

TEST_F(Collection, ThoseOutsideTheHouseAreWithinReach) {
    for (const auto& [level, id] :
         {std::pair{"Yard", "RageKeyboard"}, {"Yard", "BanHammer"}, {"Basement", "MutedMicrophone"}}) {
        Enter(level);
        bot.Use(*Find(id).Find("Prize"));
        Run(2);
        EXPECT_TRUE(Service<Collectibles::CollectibleService>().IsItemCollected(id)) << id;
        Reopen();
    }
}

TEST_F(Collection, TheViewerFollowsTheSelectionAndTurnsByDragging) {
    Subsystem<Preferences>().SetString("CollectiblesData",
                                       R"({"collectedItems": ["Retired", "BanHammer", "RageKeyboard"]})");
    OpenGallery();
    EXPECT_EQ(TextOf("CollectiblesView/Count"), "2/6") << "an id that is no longer in the game counts for nothing";
    // Retired is passed over, so the first known id in stored order, BanHammer, is the one shown
    // at the start.
    EXPECT_TRUE(IsShown("Pivot/BanHammer"));
    const Quat start = Find("Pivot").Rotation();
    const Vec2 stage = Bot::ScreenPoint(Find("Stage"));
    bot.Drag(stage, stage + Vec2(200, 0));
    Run(1);
    EXPECT_GT(Angle(start, Find("Pivot").Rotation()), 20);

    // The entries hold the two known finds in stored order, so 1 is RageKeyboard. The press on 2
    // must leave that selection as it is.
    bot.Press(Entry(1));
    bot.Press(Entry(2)); // A placeholder.
    EXPECT_EQ(TextOf("SelectedName"), "Rage keyboard");
    EXPECT_TRUE(IsShown("Pivot/RageKeyboard"));
    EXPECT_FALSE(IsShown("Pivot/BanHammer"));
    // Selecting another find undoes the turn made by dragging: the angle was over 20 degrees and
    // is now under 1.
    EXPECT_LT(Angle(start, Find("Pivot").Rotation()), 1);

    bot.Press("CollectiblesView/Close");
    EXPECT_FALSE(IsShown("CollectiblesView"));
    EXPECT_FALSE(Find<Camera>("ViewCamera").IsEnabled());
}

TEST_F(Collection, AnEmptyGalleryShowsALockUntilTheFirstFind) {
    OpenGallery();
    EXPECT_EQ(TextOf("CollectiblesView/Count"), "0/6");
    EXPECT_TRUE(IsShown("Stage/Empty"));
    // The gallery is already open, so it has to update on the find itself and not just on opening.
    Service<Collectibles::CollectibleService>().AddNewItem("CatHeadset");
    Step(3);
    EXPECT_EQ(TextOf("CollectiblesView/Count"), "1/6");
    EXPECT_FALSE(IsShown("Stage/Empty"));
}

// Finds fill the entries in the order in which they were made, so the entries left must not keep the outline of
// a find that went into an earlier entry.
TEST_F(Collection, ThePlaceholdersShowOnlyWhatIsStillMissing) {
    Subsystem<Preferences>().SetString("CollectiblesData", R"({"collectedItems": ["CatHeadset"]})");
    OpenGallery();
    auto& service = Service<Collectibles::CollectibleService>();
    // The ids whose pictures the entries show, from that entry on.
    const auto pictured = [&](int from) {
        std::vector<std::string> ids;
        for (int index = from; index < 6; ++index) {
            // An entry is identified by comparing its picture with those of the configs; one that
            // matches none adds nothing and leaves the list short.
            const Ref<Texture> sprite = Entry(index).Find("Picture")->GetComponent<Image>()->Sprite();
            for (const char* id :
                 {"SubscriberAward", "RageKeyboard", "CatHeadset", "BanHammer", "MutedMicrophone", "FirstViewer"})
                if (service.GetConfig(id)->Sprite() == sprite)
                    ids.emplace_back(id);
        }
        return ids;
    };
    using ::testing::ElementsAre;
    EXPECT_THAT(pictured(0), ElementsAre("CatHeadset", "SubscriberAward", "RageKeyboard", "BanHammer",
                                         "MutedMicrophone", "FirstViewer"));

    service.AddNewItem("FirstViewer");
    Step(2);
    // FirstViewer moves from the last entry to the second, right after the earlier find, and the
    // four still missing move down by one with their order unchanged.
    EXPECT_THAT(pictured(0), ElementsAre("CatHeadset", "FirstViewer", "SubscriberAward", "RageKeyboard", "BanHammer",
                                         "MutedMicrophone"));
}

TEST_F(Collection, ASecondFindOfTheSameThingChangesNothing) {
    Boot();
    auto& service = Service<Collectibles::CollectibleService>();
    std::vector<int> counts;
    service.OnItemCollected.Subscribe(this, [&](int collected, int) { counts.push_back(collected); });
    for (const char* id : {"BanHammer", "BanHammer", "CatHeadset"})
        service.AddNewItem(id);
    // BanHammer raises the count to 1, its repeat raises no event, and CatHeadset makes it 2.
    EXPECT_THAT(counts, ::testing::ElementsAre(1, 2));
}

} // namespace
} // namespace CodeBase::Testing
