/*
 * Checks that settings reach the engine, survive a restart and recover from bad records. Tests
 * write to the preferences before the boot or change settings through the services after it, then
 * read the result back from the mixer, the quality level, the localization or the service itself.
 * Volumes are set as fractions but checked as mixer levels in decibels. The last tests play an
 * effect and fade between music tracks.
 */
#include "CodeBase/Environment/BackgroundMusicService.h"
#include "CodeBase/Settings/Difficulty.h"
#include "CodeBase/Settings/GraphicsService.h"
#include "CodeBase/Settings/InputSettings.h"
#include "CodeBase/Settings/LanguageService.h"
#include "CodeBase/Settings/SfxService.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Rendering/Graphics.h"
#include "Support/GameTest.h"

namespace CodeBase::Testing {
namespace {

using namespace Settings;

class SettingsServiceTest : public GameTest {
protected:
    static float Level(const char* group) {
        return Subsystem<AssetStore>().Load<AudioMixer>("AudioMixer")->Level(group);
    }
};

TEST_F(SettingsServiceTest, EveryChangeIsThereAfterARestart) {
    Boot();
    // The default music volume is 0.5, and 20 * log10(0.5) is -6.02 dB.
    EXPECT_NEAR(Level("Master/Music"), -6.02f, 0.01f);
    Service<IInputSettingsService>().SetSensitivity(13);
    Service<ILanguageService>().SetLocalAsync(1);
    Service<IGraphicsService>().SetQualitySettingsAsync(2);
    Service<IDifficultyService>().ChangeDifficulty(Service<IDifficultyService>().Difficulties().at(3));
    Service<IAudioService>().SetMuteMusic(true);
    // A volume set while muted is stored but not heard. After the restart the music is still
    // silent, and unmuting brings out 20 * log10(0.1) = -20 dB.
    Service<IAudioService>().ChangeVolume(AudioGroup::Music, 0.1f);
    EXPECT_EQ(Level("Master/Music"), AudioMixer::Silence);
    // The asynchronous changes get a few frames to finish before the game is closed.
    Step(5);

    Reopen();
    Boot();
    EXPECT_EQ(Service<IInputSettingsService>().Sensitivity(), 13);
    EXPECT_EQ(Subsystem<Localization>().Selected().code, "ru");
    EXPECT_EQ(QualitySettings::Level(), 2);
    EXPECT_EQ(Service<IDifficultyService>().SelectedDifficulty().DifficultyID(), 3);
    EXPECT_EQ(Level("Master/Music"), AudioMixer::Silence);
    Service<IAudioService>().SetMuteMusic(false);
    EXPECT_NEAR(Level("Master/Music"), -20, 0.01f);
}

TEST_F(SettingsServiceTest, AFirstStartAppliesTheDefaultsAndStoresNoLanguage) {
    Boot();
    EXPECT_EQ(Service<IInputSettingsService>().Sensitivity(), 10);
    EXPECT_EQ(Service<IInputSettingsService>().MaxSens(), 15);
    EXPECT_EQ(QualitySettings::Level(), 1);
    EXPECT_EQ(Service<IDifficultyService>().SelectedDifficulty().DifficultyID(), 1);
    EXPECT_EQ(Subsystem<Localization>().Selected().code, "en");
    EXPECT_EQ(Subsystem<Preferences>().GetString(LanguageSettings::SettingsKey), "");

    // A second service, built by hand, shows the order: loading alone leaves the preset list
    // empty, and Construct fills it with the engine's quality names.
    GraphicsService graphics(Service<SaveLoad::ISaveLoadService>());
    Await(graphics.LoadAsync());
    EXPECT_THAT(graphics.GraphicsPresets(), testing::IsEmpty());
    graphics.Construct();
    EXPECT_EQ(graphics.GraphicsPresets(), QualitySettings::Names());
}

TEST_F(SettingsServiceTest, AbsurdStoredValuesFallBack) {
    auto& store = Subsystem<Preferences>();
    // Each record parses but holds values out of range: a minimum above the maximum, a locale and
    // a difficulty that do not exist, a negative index. They have to be in the store before the
    // boot, which loads them.
    store.SetString("InputSettings", R"({"minSens": 20, "maxSens": 1})");
    store.SetString("LanguageSettings", R"({"locale": 99})");
    store.SetString("GraphicsSettings", R"({"graphicsPresetIndex": -4})");
    store.SetString("DifficultyData", R"({"difficultyID": 77})");
    store.SetString("AudioData", R"({"mainVolume": 1e30, "sfxVolume": -1})");
    Boot();
    EXPECT_EQ(Service<IInputSettingsService>().MinSens(), 5);
    EXPECT_EQ(Subsystem<Localization>().Selected().code, "en");
    EXPECT_EQ(Service<IGraphicsService>().SelectedGraphics(), 1);
    // An unknown difficulty falls back to 0, not to the 1 that a first start selects.
    EXPECT_EQ(Service<IDifficultyService>().SelectedDifficulty().DifficultyID(), 0);
    // Volumes are clamped instead of reset: 1e30 becomes full volume, 0 dB, and -1 becomes
    // silence.
    EXPECT_EQ(Level("Master"), 0);
    EXPECT_EQ(Level("Master/SFX"), AudioMixer::Silence);
}

TEST_F(SettingsServiceTest, RecordsOfTheWrongTypeDoNotStopTheStart) {
    auto& store = Subsystem<Preferences>();
    store.SetString("InputSettings", "[1, 2]");
    store.SetString("LanguageSettings", R"({"locale": "ru"})");
    // This one is a number, but far too large for an index, so it counts as a wrong type too.
    store.SetString("GraphicsSettings", R"({"graphicsPresetIndex": 1e30})");
    store.SetString("DifficultyData", "2");
    store.SetString("AudioData", R"({"musicVolume": {}, "muteSfx": "yes"})");
    Boot();
    EXPECT_EQ(Service<IInputSettingsService>().Sensitivity(), 10);
    EXPECT_EQ(Service<IGraphicsService>().SelectedGraphics(), 1);
    EXPECT_EQ(Service<IDifficultyService>().SelectedDifficulty().DifficultyID(), 1);
    EXPECT_EQ(Service<IAudioService>().MusicVolume(), 0.5f);
    // One error for each of the five records: a bad one is reported and does not keep the others
    // from loading.
    EXPECT_EQ(TakeErrors().size(), 5u);
}

TEST_F(SettingsServiceTest, AnEffectPlaysOnTheSharedSource) {
    Boot();
    Await(Service<ISfxService>().PlaySfxAsync(SfxType::TakeObject));
    EXPECT_TRUE(Find<AudioSource>("Sfx").IsPlaying());
}

TEST_F(SettingsServiceTest, MusicFadesToTheTrackAskedForLast) {
    Boot();
    Environment::BackgroundMusicService music(Service<IAudioService>());
    music.Construct();
    music.PlayPursuitMusic();
    Run(0.75f);
    // Halfway through the fade both tracks stand near -12 dB, about a quarter of full amplitude.
    // The request for the main track then turns the fade round from there, and 1.5 seconds are
    // enough to finish it.
    EXPECT_NEAR(Level("Master/Music/Main"), -12, 0.6f);
    EXPECT_NEAR(Level("Master/Music/Pursuit"), -12, 0.6f);
    music.PlayMainMusic();
    Run(1.5f);
    EXPECT_EQ(Level("Master/Music/Main"), 0);
    EXPECT_EQ(Level("Master/Music/Pursuit"), AudioMixer::Silence);
}

} // namespace
} // namespace CodeBase::Testing
