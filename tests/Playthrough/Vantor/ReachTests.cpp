#include "Engine/Audio/AudioMixer.h"
#include "Engine/Audio/AudioWorld.h"
#include "Engine/Localization/Localization.h"
#include "Playthrough/Vantor/VantorTest.h"

namespace CodeBase::Testing {
namespace {

/// The player waits in his sight across a flight of steps or by a door to another level. Both places are given
/// from a mark of the level, in the mark's own axes.
struct Stage {
    const char* name;
    const char* level;
    const char* mark;
    Vec3 player;
    Vec3 vantor;
};

void PrintTo(const Stage& stage, std::ostream* out) {
    *out << stage.name;
}

class Reach : public VantorTest, public ::testing::WithParamInterface<Stage> {};

TEST_P(Reach, HeGetsToAPlayerWhoWaitsThere) {
    const Stage& stage = GetParam();
    Enter(stage.level, Normal);
    bot.WaitUntil("him to start work", [] { return !HisWork().empty(); }, 60);
    const SceneObject& mark = Find(stage.mark);
    PutPlayer(mark.TransformPoint(stage.player));
    Vantor().Agent().SetEnabled(true);
    Vantor().Agent().Warp(mark.TransformPoint(stage.vantor));
    Vantor().FacePlayer();
    AwaitState(State::Pursuit, 2);
    const bool caught = RunUntil([] { return Vantor().Detector().IsPlayerCaught(); }, 6);
    EXPECT_TRUE(caught) << fmt::format("He is in {} at ({:.2f}, {:.2f}, {:.2f})", EnumName(HisState()), HisPosition().x,
                                       HisPosition().y, HisPosition().z);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, Reach,
    ::testing::Values(Stage{"OnTheCellarLanding", "Basement", "EntranceFromHouse", {0, 0, 0.3f}, {3.2f, -0.9f, 2.2f}},
                      Stage{"UpTheStairs", "4.House", "StairsBottom", {0, 2.67f, 6}, {0, 0, 0}},
                      Stage{"DownTheStairs", "4.House", "StairsBottom", {0, 0, 0}, {0, 2.67f, 6.1f}},
                      Stage{"DownTheStepsFromTheTurn", "4.House", "StairsTop", {0, -0.53f, 1.9f}, {0, 0, -0.3f}},
                      Stage{"ByTheCellarDoor", "4.House", "EntranceFromBasement", {0, 0, 0}, {-1.5f, 0, 2}},
                      Stage{"ByTheBackDoor", "4.House", "EntranceFromYard", {0, 0, 0}, {1.5f, 0, 3}},
                      Stage{"ByTheYardDoor", "Yard", "EntranceFromHouse", {0, 0, 0}, {0, 0, 5}}),
    [](const auto& info) { return std::string(info.param.name); });

/// A crate on the lawn, too tall for him to step onto: its top is ground of its own, which no path of his reaches.
class OutOfReach : public VantorTest {
protected:
    static constexpr Vec3 OnTheCrate{8, 0.8f, 12.3f};
    static constexpr Vec3 BesideIt{5, 0, 12.3f};

    void EnterTheYard() {
        Enter("Yard", Normal);
        bot.WaitUntil("him to start work", [] { return !HisWork().empty(); }, 60);
        LoadObjects(R"([{"name": "Crate", "template": "templates/SandboxBlock.json", "layer": "Floor",
                         "position": [8, 0.4, 12.3], "scale": [3, 0.8, 3]}])");
    }

    /// As the tests of his reach do: he stops working where he is, and comes to beside the crate, facing the player.
    static void BringHimToTheCrate() {
        Vantor().Agent().SetEnabled(true);
        Vantor().Agent().Warp(BesideIt);
        Vantor().FacePlayer();
    }

    static bool IsCaught() { return Vantor().Detector().IsPlayerCaught(); }
    static bool IsAfterThePlayer() {
        return IsCaught() || HisState() == State::SpottedPlayer || HisState() == State::Pursuit;
    }

    void ListenFromNowOn() {
        Subsystem<AudioWorld>().OnVoiceStarted.Subscribe(
            this, [this](const std::shared_ptr<Voice>& voice) { heard.push_back(voice->clip); });
    }

    int TimesHeard(const std::string& clip) const {
        return static_cast<int>(std::ranges::count(heard, Subsystem<AssetStore>().Load<AudioClip>(clip)));
    }
    int StingsHeard() const { return TimesHeard("sounds/sfx/Spotted.ogg"); }
    /// How often he has said any of his lines `{kind}1` to `{kind}{count}`.
    int LinesHeard(std::string_view kind, int count) const {
        int times = 0;
        for (int number = 1; number <= count; ++number)
            times += TimesHeard(
                Subsystem<Localization>().PathInLanguage(fmt::format("sounds/voice/{{lang}}/{}{}.ogg", kind, number)));
        return times;
    }

    static float PursuitMusic() {
        return Subsystem<AssetStore>().Load<AudioMixer>("AudioMixer")->Level("Master/Music/Pursuit");
    }

    std::vector<Ref<AudioClip>> heard;
};

TEST_F(OutOfReach, HeGivesUpOnAPlayerWhomHeCannotReachUntilTheyComeDown) {
    EnterTheYard();
    ListenFromNowOn();
    PutPlayer(OnTheCrate);
    BringHimToTheCrate();
    AwaitState(State::Pursuit, 2);
    ASSERT_TRUE(RunUntil([] { return !IsAfterThePlayer(); }, 8));
    EXPECT_FALSE(IsCaught());
    EXPECT_EQ(HisState(), State::Main);
    // He sees them up there, so a line that asks where they went would be wrong.
    EXPECT_TRUE(RunUntil([this] { return LinesHeard("GiveUp", 7) == 1; }, 5));
    EXPECT_EQ(LinesHeard("Lost", 6), 0);
    EXPECT_EQ(StingsHeard(), 1);
    Run(1.5f);
    EXPECT_EQ(PursuitMusic(), AudioMixer::Silence);

    // At his next work he comes by again, and sees and hears the player pace on the crate, and lets them be.
    bot.WaitUntil("him to work again", [] { return !HisWork().empty(); }, 60);
    BringHimToTheCrate();
    bool hasSeenThem = false;
    bool hasComeAfterThem = false;
    bot.onFrame = [&] {
        hasSeenThem |= Vantor().Detector().IsPlayerSpotted();
        hasComeAfterThem |= IsAfterThePlayer();
    };
    heard.clear();
    bot.Wait(1);
    for (const float side : {0.6f, -0.6f, 0.6f, 0.0f})
        bot.WalkStraightTo(OnTheCrate + Vec3(side, 0, 0));
    bot.Wait(4);
    bot.onFrame = nullptr;
    EXPECT_TRUE(hasSeenThem);
    EXPECT_FALSE(hasComeAfterThem);
    EXPECT_EQ(StingsHeard(), 0);

    // Down on the floor they are within his reach again, and spotted anew.
    PutPlayer(BesideIt + Vec3(1.2f, 0, 0));
    EXPECT_TRUE(RunUntil(IsCaught, 6)) << EnumName(HisState());
    EXPECT_EQ(StingsHeard(), 1);
}

} // namespace
} // namespace CodeBase::Testing
