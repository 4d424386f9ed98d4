#include "CodeBase/Ai/Points/NpcDecoy.h"
#include "Engine/Audio/AudioWorld.h"
#include "Playthrough/Vantor/VantorTest.h"

namespace CodeBase::Testing {
namespace {

constexpr Vec3 OnTheLanding{8.2f, 3.2f, 11};

/// Every sound that starts in the house, with the mixer group that it goes through.
class HouseSounds : public VantorTest {
protected:
    void ListenFromNowOn() {
        Subsystem<AudioWorld>().OnVoiceStarted.Subscribe(this, [this](const std::shared_ptr<Voice>& voice) {
            heard.emplace_back(voice->clip, voice->source ? voice->source->Group() : "");
        });
    }

    /// How often that clip has started, and that every start went through the effects' group.
    int TimesHeard(const char* clip) const {
        const Ref<AudioClip> wanted = Subsystem<AssetStore>().Load<AudioClip>(clip);
        int times = 0;
        for (const auto& [each, group] : heard)
            if (each == wanted) {
                EXPECT_EQ(group, "Master/SFX") << clip;
                ++times;
            }
        return times;
    }

    std::vector<std::pair<Ref<AudioClip>, std::string>> heard;
};

// He goes on seeing the player for seconds on end: the sting belongs to the moment he first does.
TEST_F(HouseSounds, HeIsHeardToSpotToBeHitAndToGrabOnceEach) {
    EnterHouse();
    ListenFromNowOn();
    PutPlayer(OnTheLanding);
    Find<Ai::NpcDecoy>("TelevisionDecoy").DrawAttention();
    AwaitState(State::SpottedPlayer);
    AwaitState(State::Pursuit);
    Run(0.5f);
    EXPECT_EQ(TimesHeard("sounds/sfx/Spotted.ogg"), 1);
    EXPECT_EQ(TimesHeard("sounds/sfx/Stun.ogg"), 0);

    ShootHim();
    AwaitState(State::Stunned, 1);
    EXPECT_EQ(TimesHeard("sounds/sfx/Stun.ogg"), 1);
    EXPECT_EQ(TimesHeard("sounds/sfx/Capture.ogg"), 0);

    PutPlayer(HisPosition() + Vantor().Owner().Forward() * 1.0f);
    ASSERT_TRUE(RunUntil([] { return Vantor().Detector().IsPlayerCaught(); }, 12));
    Run(1);
    EXPECT_EQ(TimesHeard("sounds/sfx/Capture.ogg"), 1);
}

// It hums and shows its light while it runs, and beeps once when it is done.
TEST_F(HouseSounds, TheMicrowaveHumsWhileItRunsAndBeepsWhenItIsDone) {
    EnterHouse();
    ListenFromNowOn();
    PutPlayer(Find("PatrolKitchen").Position());
    EXPECT_FALSE(Find("MicrowaveSet/Model/Light").IsActiveSelf()) << "its display is dark while it is off";
    bot.Use("MicrowaveSet");
    Run(13);
    EXPECT_TRUE(Find<AudioSource>("MicrowaveSet/Sound").IsPlaying());
    EXPECT_TRUE(Find("MicrowaveSet/Model/Light").IsActiveSelf());
    EXPECT_EQ(TimesHeard("sounds/sfx/MicrowaveBeep.ogg"), 0);
    ASSERT_TRUE(RunUntil([] { return !Find("MicrowaveSet/Sound").IsActiveSelf(); }, 2));
    EXPECT_EQ(TimesHeard("sounds/sfx/MicrowaveBeep.ogg"), 1);
    EXPECT_FALSE(Find("MicrowaveSet/Model/Light").IsActiveSelf());

    // It can be started again once it has cooled down.
    Run(30);
    PutPlayer(Find("PatrolKitchen").Position());
    bot.Use("MicrowaveSet");
    Run(1);
    EXPECT_TRUE(Find<AudioSource>("MicrowaveSet/Sound").IsPlaying()) << "hums a second time";
    ASSERT_TRUE(RunUntil([] { return !Find("MicrowaveSet/Sound").IsActiveSelf(); }, 16));
    EXPECT_EQ(TimesHeard("sounds/sfx/MicrowaveBeep.ogg"), 2);
}

} // namespace
} // namespace CodeBase::Testing
