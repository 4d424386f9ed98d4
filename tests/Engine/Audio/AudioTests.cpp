/*
 * Plays a shipped hum through the audio system, first with no output at all and then into memory,
 * where the samples can be measured. The fixture sets up a camera and a spatial source at the same
 * spot, and Listen steps the game while it renders the sound of each frame. Broken sound files are
 * tried last.
 */
#include "Engine/Audio/AudioMixer.h"
#include "Engine/Audio/AudioOutput.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Rendering/Graphics.h"
#include "Support/EngineTest.h"

namespace Engine::Testing {
namespace {

class AudioTest : public EngineTest {
protected:
    AudioTest() {
        RegisterRendering(GetRuntime());
        RegisterAudio(GetRuntime());
        Subsystem<ContentFiles>().Mount(SourceFolder() / "content");
        LoadObjects(R"([{"name": "Ears", "components": {"Camera": {}}},
                        {"name": "Hum", "components": {"AudioSource": {"clip": "sounds/sfx/MicrowaveHum.ogg", "spatial": true}}}])");
    }

    /// The loudness on the left and on the right of the last half second out of that many.
    Vec2 Listen(AudioOutput& output, float seconds = 1) {
        Vec2 energy;
        for (int frame = static_cast<int>(seconds * 60); frame > 0; --frame) {
            Step();
            // Every frame is rendered, but only the last 30 are counted, which leaves the time
            // before for changes to settle. The result is a sum and not a mean; because the number
            // of frames counted is fixed, two calls can be compared.
            for (const Vec2& sample : output.Render(frameTime))
                energy += frame <= 30 ? sample * sample : Vec2();
        }
        return glm::sqrt(energy);
    }
};

TEST_F(AudioTest, KeepsTimeWithoutADeviceEvenWhilePaused) {
    auto& source = Find<AudioSource>("Hum");
    source.SetPitch(2);
    source.PlayOneShot(source.Clip());
    Time::SetScale(0);
    // Pitch 2 halves the playing time. The checks lie 0.05 seconds before and after that moment,
    // and with a time scale of 0 they hold only if sound runs on real time.
    Run(source.Clip()->Length() / 2 - 0.05f);
    EXPECT_TRUE(source.IsPlaying());
    Run(0.1f);
    EXPECT_FALSE(source.IsPlaying());

    source.SetLoop(true);
    source.Play();
    // At double pitch this is enough for two rounds, so only the loop can keep the source playing.
    Run(source.Clip()->Length());
    EXPECT_TRUE(source.IsPlaying());
    Find("Hum").SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, WhatIsHeardFollowsTheMixerAndThePlace) {
    auto& output = GetRuntime().Add<AudioOutput>(AudioOutput::Target::Memory);
    const auto mixer = Subsystem<AssetStore>().Load<AudioMixer>("configs/AudioMixer.json");
    mixer->Activate();
    auto& source = Find<AudioSource>("Hum");
    source.SetLoop(true);
    source.Play();
    const float full = Listen(output).x;
    ASSERT_GT(full, 1);

    // A drop of 6 decibels is a factor of about 0.5, and the levels of a group and its parent
    // multiply to about 0.25. Silencing the music must not touch the hum.
    mixer->SetLevel("Master", -6);
    mixer->SetLevel("Master/SFX", -6);
    mixer->SetLevel("Master/Music", AudioMixer::Silence);
    // Playing from the start again makes both measurements cover the same stretch of the clip.
    source.Play();
    EXPECT_NEAR(Listen(output).x / full, 0.25f, 0.01f);

    Find("Hum").SetPosition({3, 0, 0});
    // Listening for longer than the clip lasts carries the loop past its restart.
    const Vec2 fromTheRight = Listen(output, source.Clip()->Length() + 1);
    EXPECT_GT(fromTheRight.y, 2 * fromTheRight.x);
    Find("Hum").SetPosition({30, 0, 0});
    EXPECT_LT(Listen(output).y, 0.01f);
}

TEST_F(AudioTest, ABrokenFileIsALoadErrorThatNamesIt) {
    const std::string whole = Subsystem<ContentFiles>().Read("sounds/sfx/MicrowaveHum.ogg");
    Put("Short.ogg", whole.substr(0, whole.size() - 100));
    // The size stays the same and only eight bytes near the start differ, so this must be noticed
    // from the contents, unlike the shortened file.
    Put("Garbled.ogg", std::string(whole).replace(28, 8, "nonsense"));
    for (const std::string path : {"Short.ogg", "Garbled.ogg"})
        EXPECT_THAT(FailureOf([&] { Subsystem<AssetStore>().Load<AudioClip>(path); }), testing::HasSubstr(path));
}

} // namespace
} // namespace Engine::Testing
