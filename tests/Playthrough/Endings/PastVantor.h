/*
 * Supplies the fixture for the ending playthroughs: it starts a seeded game through the menus and
 * offers the moves that the stories are made of. Moves that involve walking go through the sneak
 * helper, so captures and doors are dealt with on the way, while the bot does the pressing and
 * dragging. After a change of level, control has to be awaited before the next move.
 */
#pragma once

#include "CodeBase/Gameplay/Capture/CaptureSystem.h"
#include "CodeBase/Inventory/InventorySystem.h"
#include "Engine/Rendering/Camera.h"
#include "Playthrough/Endings/Sneak.h"
#include "Playthrough/MiniGames/MiniGameTest.h"

namespace CodeBase::Testing {

/// From the main menu to an ending on normal difficulty, by input alone. The parameter is the seed.
struct PastVantor : MiniGameTest, ::testing::WithParamInterface<int> {
    // The mobile flag and the touch controls are set before Boot, so the game starts up already as
    // on a phone. Normal is the index of the third row in the opened list.
    void SetUp() override {
        constexpr int Normal = 2;
        Reopen(GetParam());
        if (byTouch) {
            Subsystem<Platform>().isMobile = true;
            bot.SetControls(Bot::Controls::Touch);
        }
        Boot();
        bot.Press("ChooseDifficulty");
        bot.Press("DifficultyChoice");
        bot.Press(*Find("DropdownList/List").Children().at(Normal));
        bot.Press("BackToMain");
        bot.Press("Play");
        AwaitLevel();
        ASSERT_EQ(Service<Gameplay::CaptureSystem>().LifeCount(), 3) << "only normal difficulty gives three lives";
    }

    // An advertisement may come up before the loading screen, so the first wait accepts either.
    // Without one, the second wait is met at once.
    void AwaitLevel() {
        const auto isAdUp = &Bot::IsAdvertisementUp;
        bot.WaitUntil("the loading screen", [&] { return isAdUp() || Find("LoadingScreen").IsActiveSelf(); });
        bot.CloseAdvertisement();
        bot.WaitUntil("the loading screen", [] { return Find("LoadingScreen").IsActiveSelf(); });
        WaitForLoading();
        WaitForControl();
    }

    void ExpectEnding(int number) {
        bot.WaitUntil("the ending", [] { return static_cast<bool>(Shown("EndingView", "Window")); }, 60);
        // The skip button may be gone altogether, which is as good as hidden.
        const Ref<SceneObject> skip = Shown("CutsceneHud", "Frame/Skip");
        EXPECT_FALSE(skip && skip->IsActiveInHierarchy()) << "a skip is offered behind the ending";
        // The closing bracket directly after the number makes the match exact: a save that lists a
        // second ending fails.
        EXPECT_THAT(Subsystem<Preferences>().GetString("ProgressSavedData"),
                    ::testing::HasSubstr(fmt::format(R"("completedEndings":[{}])", number)));
    }

    /// Draws him from his desk, reads the code on his computer and types it on the main door's keypad.
    void PlayTheFrontDoor();

    void AwaitHimDownstairs() { sneak.AwaitWork({"StovePoint", "DiningPoint", "TelevisionPoint"}); }
    void AwaitHimAtHisDesk() { sneak.AwaitWork({"DeskPoint"}); }

    void Use(const Bot::Target& thing) {
        sneak.Approach(thing);
        bot.Use(thing);
        bot.Wait(0.6f);
    }

    void SneakInto(const Bot::Target& miniGame) {
        sneak.Approach(miniGame);
        Begin(miniGame);
    }

    // Goes straight from the use to waiting, as the loading screen has to be noticed while it is
    // up.
    void GoThrough(const char* door) {
        sneak.Approach(door);
        bot.Use(door);
        AwaitLevel();
    }

    /// Picks the item up, if it lies in this level.
    void Take(std::string_view itemID) {
        // Holding is checked anew for each item, so of several with the same ID only the first is
        // picked up.
        for (const Ref<Inventory::Item>& item : FindComponents<Inventory::Item>())
            if (item->ConfigID() == itemID && !Service<Inventory::InventoryStorage>().HasItem(item->ConfigID()))
                Use(item->Owner());
    }

    void PressOnComputer(std::initializer_list<const char*> buttons) {
        // Each button must already be shown when its turn comes, as the result is dereferenced
        // without a wait.
        for (const char* button : buttons)
            bot.Press(*Shown("PcView", button));
    }

    // Both ends are turned into screen points just before the drag, so the view must not move in
    // between; the pause lets the part settle.
    void Drag(const std::string& part, const std::string& place) {
        bot.Drag(Bot::ScreenPoint(Find(part)), Camera::Main()->WorldToScreenPoint(Find(place).Position()), 20);
        bot.Wait(0.8f);
    }

    // Hooks itself into the inherited bot when constructed, so it watches from the first frame.
    Sneak sneak{bot};
    bool byTouch = false;
};

/// The same on a phone.
struct PastVantorByTouch : PastVantor {
    // Set in the constructor because SetUp, which reads it, runs after construction.
    PastVantorByTouch() { byTouch = true; }
};

} // namespace CodeBase::Testing
