/*
 * Lets Vantor catch the player for real and follows the lives down to the continue, the game over
 * and the ending, then checks the ways between menu and level. A capture test alternates
 * GetCaught, which returns while the grab is still showing, with ExpectPutBack, which waits for
 * control and checks the count, or with a wait for the panel that comes when lives run out. The
 * later tests press buttons twice or leave at awkward moments, and look for double starts, a lost
 * cursor or leftover components.
 */
#include "CodeBase/Ai/Npc.h"
#include "CodeBase/Gameplay/Endings/EndingView.h"
#include "CodeBase/Interactive/DualStateInteractor.h"
#include "CodeBase/Settings/AudioService.h"
#include "Playthrough/Road/RoadTest.h"

namespace CodeBase::Testing {
namespace {

class Lives : public RoadTest {
protected:
    /// Walks into the streaming room, upright, and stays there until a life is lost.
    void GetCaught() {
        // Thrown from the bot's frame hook, this leaves WalkTo or WaitUntil, whichever is running,
        // in the very frame in which the count drops. The wait's own condition is never true, so
        // only the catch or the limit of 300 ends it.
        struct Caught {};
        const int before = LifeCount();
        bot.onFrame = [&] {
            if (LifeCount() < before)
                throw Caught();
        };
        try {
            bot.WalkTo("WorkDesk", 1);
            bot.WaitUntil("Vantor to catch the player", [] { return false; }, 300);
        } catch (const Caught&) {
            // The hook refers to this method's locals and would throw again on the next frame,
            // with nothing here to catch it.
            bot.onFrame = nullptr;
        }
        // The throw may have cut a walk short with forward still held.
        bot.Move({0, 0});
        bot.Wait(0.5f);
        EXPECT_TRUE(IsShown("GrabCamera"));
    }

    void ExpectPutBack(int lives) {
        // The count and the position are checked only once the grab is over and the player is back
        // in play.
        AwaitControl();
        EXPECT_EQ(LifeCount(), lives);
        EXPECT_LT(glm::distance(Bot::Position(), Find("EntranceStart").Position()), 0.3f);
        EXPECT_FALSE(IsShown("GrabCamera"));
        EXPECT_FALSE(Find("Vantor/SpottedSign").IsActiveInHierarchy()) << "the sign that he saw the player";
        // The way out that the bot opened is shut again, or he would come straight back to close it.
        bot.WaitUntil(
            "the guest room's door shut",
            [] { return !Find<Interactive::DualStateInteractor>("GuestRoomDoor").IsOpened(); }, 2);
    }

    /// The notice that follows the return to play.
    void ExpectToldOf(const std::string& livesLeft) {
        bot.WaitUntil("the lives left", [] { return IsShown("LivesNotice"); }, 3);
        EXPECT_EQ(Find<Text>("LivesNotice/Message").GetText(), livesLeft);
        EXPECT_FALSE(IsShown("LivesNotice/Icon")) << "the extra life's heart";
    }

    static bool IsGameOverSaved() {
        // 7 is the number that the ending panel shows after giving up.
        return Service<Progress::IProgressService>().IsLevelCompletedWithEnding("4.House", 7);
    }
};

TEST_F(Lives, ThreeCapturesTheContinueTheGameOverAndARestart) {
    PlayFromMenu(Normal);
    for (const int left : {2, 1}) {
        GetCaught();
        ExpectPutBack(left);
        ExpectToldOf(fmt::format("Caught! Lives left: {}", left));
    }
    GetCaught();
    AwaitPanel("CaptureView");
    EXPECT_FALSE(Cursor::IsLocked());
    EXPECT_FALSE(IsShown("LivesNotice"));
    bot.Press("CaptureView/Continue");
    ExpectPutBack(0);
    ExpectToldOf("Caught! No lives left: next time it is over");

    // The count is 0 before this catch, so GetCaught notices it only if the count falls below
    // zero.
    GetCaught();
    AwaitPanel("EndingView");
    EXPECT_FALSE(IsShown("CaptureView"));
    EXPECT_FALSE(Cursor::IsLocked());

    StartPlaying("EndingView/Restart");
    ExpectPutBack(3);
    GetCaught();
    ExpectPutBack(2);
}

// Put back in the guest room, a player who waits there is left alone while he goes back to work.
TEST_F(Lives, ThePlayerPutBackAfterACatchIsLeftAlone) {
    PlayFromMenu(Normal);
    GetCaught();
    ExpectPutBack(2);
    const Vec3 room = Bot::Position();
    bool seen = false;
    // Gathered over every frame, so that even a glimpse that is over before the wait ends counts.
    bot.onFrame = [&] { seen |= Find<Ai::Npc>("Vantor").Detector().IsPlayerSpotted(); };
    bot.Wait(30);
    bot.onFrame = nullptr;
    EXPECT_FALSE(seen);
    EXPECT_EQ(LifeCount(), 2);
    EXPECT_LT(glm::distance(Bot::Position(), room), 0.3f);
}

TEST_F(Lives, GivingUpIsAnEndingThatIsSaved) {
    PlayFromMenu(Hard);
    GetCaught();
    ExpectPutBack(1);
    GetCaught();
    AwaitPanel("CaptureView");
    EXPECT_FALSE(IsGameOverSaved());
    bot.Press("CaptureView/GiveUp");
    AwaitPanel("EndingView");
    EXPECT_THAT(Find<Text>("EndingView/Number").GetText(), testing::HasSubstr("7"));
    LeaveToMenu("EndingView/MainMenu");
    EXPECT_FALSE(Cursor::IsLocked());

    // Reopened and booted again, so that the ending must come from what was saved and not from the
    // running level.
    Reopen();
    Boot();
    EXPECT_TRUE(IsGameOverSaved());
}

// The house's music makes way for the ending's, which plays through the music's group and ends with the panel.
TEST_F(Lives, TheEndingPanelBringsItsOwnMusicAndTakesItAway) {
    const auto level = [](const char* group) {
        return Subsystem<AssetStore>().Load<AudioMixer>("AudioMixer")->Level(group);
    };
    PlayFromMenu(Hard);
    GetCaught();
    ExpectPutBack(1);
    GetCaught();
    AwaitPanel("CaptureView");
    bot.Press("CaptureView/GiveUp");
    AwaitPanel("EndingView");
    const Ref<AudioSource> music = FindComponent<Gameplay::EndingView>()->Owner().GetComponent<AudioSource>();
    ASSERT_TRUE(music);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_EQ(music->Clip(), Subsystem<AssetStore>().Load<AudioClip>("sounds/music/Ending.ogg"));
    EXPECT_EQ(music->Group(), "Master/Music");
    bot.Wait(2);
    for (const char* track : {"Master/Music/Main", "Master/Music/Search", "Master/Music/Pursuit", "Master/Music/Decoy"})
        EXPECT_EQ(level(track), AudioMixer::Silence) << track;
    // The house's tracks are silent already, so this shows that the mute works on the group
    // through which the ending's music plays.
    Service<Settings::IAudioService>().SetMuteMusic(true);
    EXPECT_EQ(level("Master/Music"), AudioMixer::Silence);
    Service<Settings::IAudioService>().SetMuteMusic(false);

    LeaveToMenu("EndingView/MainMenu");
    // The reference may be empty once the level is gone, which is as good as silence here.
    EXPECT_FALSE(music && music->IsPlaying());
    EXPECT_EQ(level("Master/Music/Main"), 0);
}

TEST_F(Lives, OnlyTheFirstOfTwoAnswersCounts) {
    const auto pressAtOnce = [](std::initializer_list<const char*> buttons) {
        // Calls the handlers back to back, with no frame between them in which a panel could
        // close.
        for (const char* button : buttons)
            Find<Button>(button).OnClick();
    };
    PlayFromMenu(Hard);
    GetCaught();
    ExpectPutBack(1);
    GetCaught();
    AwaitPanel("CaptureView");
    // If the give-up counted as well, the ending would come instead of control. Likewise below, a
    // menu that won over the restart would leave no level to wait for.
    pressAtOnce({"CaptureView/Continue", "CaptureView/Continue", "CaptureView/GiveUp"});
    ExpectPutBack(0);

    GetCaught();
    AwaitPanel("EndingView");
    pressAtOnce({"EndingView/Restart", "EndingView/MainMenu"});
    AwaitLevel();
    ExpectPutBack(2);
}

TEST_F(RoadTest, ASecondPressOfPlayIsIgnored) {
    Boot();
    const auto& play = Find<Button>("Play").OnClick;
    play();
    play();
    AwaitPanel("LoadingScreen");
    WaitForLoading();
    const auto isStart = [](const std::string& line) { return line.find("level_start") != std::string::npos; };
    // Two presses that both counted would log two starts.
    EXPECT_EQ(std::ranges::count_if(logLines, isStart), 1);
}

TEST_F(RoadTest, AnEscapeAfterAskingForTheMenuLeavesTheMenuItsCursor) {
    PlayFromMenu(Normal);
    bot.Pause();
    AwaitPanel("ToMainMenu");
    bot.Press("ToMainMenu");
    bot.Pause(); // Closes the pause before the level has gone, which hid the cursor for good.
    AwaitPanel("MainMenuView");
    WaitForLoading();
    EXPECT_FALSE(Cursor::IsLocked());
    EXPECT_TRUE(Cursor::IsVisible());
}

TEST_F(RoadTest, TwentyRoundTripsLeaveNothingBehind) {
    // The assignment within the call sets frameTime and gives the new bot the same value: ten
    // frames to a second, which keeps twenty trips short.
    bot = Bot(Bot::Controls::KeyboardAndMouse, frameTime = 0.1f);
    PlayFromMenu(Easy);
    std::size_t components = 0;
    for (int trip = 1; trip <= 20; ++trip) {
        if (trip > 1)
            StartPlaying("Play");
        bot.Pause();
        AwaitPanel("ToMainMenu");
        LeaveToMenu("ToMainMenu");
        bot.Wait(2);

        ASSERT_EQ(Time::Scale(), 1);
        ASSERT_FALSE(IsShown("SettingsView"));
        ASSERT_FALSE(Cursor::IsLocked());
        // The count is taken after the first trip, so that what is created once and kept does not
        // pass for a leak. Trips 2 to 20 must then match it exactly.
        if (trip == 1)
            components = FindComponents<Component>().size();
        ASSERT_EQ(FindComponents<Component>().size(), components) << "after trip " << trip;
    }
}

} // namespace
} // namespace CodeBase::Testing
