/*
 * Shows phrases through the message system and checks the voice, the moving mouth, the toast and
 * the length that each call returns. The fixture loads an actor and a source for the player's
 * voice, builds a scope with the messages installer and waits for its load unit. The tests then
 * await the returned tasks, whose value is the time a line is shown, or 0 when it is not spoken.
 */
#include "CodeBase/Messages/MessageSystem.h"
#include "CodeBase/ResourceManagement/LoadUnit.h"
#include "CodeBase/Utility/UiComponents.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/UI/Text.h"
#include "Support/GameTest.h"

#include <algorithm>

namespace CodeBase::Messages {
namespace {

struct PlayerVoice : virtual Player::IPlayerMessageSource {
    // The object is looked up on every call and dereferenced unchecked, so PlayerVoice must be in
    // the scene with its AudioSource.
    AudioSource& MessagesSource() const override { return *FindObject("PlayerVoice")->GetComponent<AudioSource>(); }
};

class SpeechScope : public LifetimeScope {
    void Configure(ContainerBuilder& builder) override {
        builder.Register<PlayerVoice>(Lifetime::Singleton).AsImplementedInterfaces();
        Utility::Install<MessagesInstaller>(builder);
    }
};

class MessageTest : public Testing::GameTest {
protected:
    MessageTest() {
        LoadObjects(R"([{"template": "templates/cutscenes/VantorActor.json"},
                        {"name": "PlayerVoice", "components": {"AudioSource": {}}}])");
        auto& scope = CreateSceneObject("Scope").AddComponent<SpeechScope>();
        // The scope gets a frame before its container is asked for anything, and loading has to
        // end before a test shows its first line.
        Step();
        Await(scope.GetContainer().Resolve<ResourceManagement::ILoadUnit>().LoadAsync());
        messages = scope.GetContainer().Resolve<IMessageSystem>();
        speaker = Find<LipSyncComponent>("Actor");
    }

    static Utility::Phrase Line(const std::string& key) {
        return ReadValue<Utility::Phrase>(Json("VantorPhrases/" + key));
    }
    static std::string Toast() {
        return Find("MessageView").IsActiveSelf() ? Find<Text>("MessageView/Message").GetText() : "";
    }
    static bool MouthMoves() {
        return std::ranges::any_of(Find<MeshRenderer>("Face").MorphWeights(),
                                   [](float weight) { return weight > 0.5f; });
    }

    Ref<IMessageSystem> messages;
    Ref<LipSyncComponent> speaker;
};

TEST_F(MessageTest, ALineIsHeardSeenAndShownForItsLengthInEachLanguage) {
    for (const int language : {0, 1}) {
        Utility::LocalizationExtensions::SetLocaleByIndex(language);
        const float length = Await(messages->ShowMessage(Line("Spotted1"), speaker));
        EXPECT_EQ(length, Await(Line("Spotted1").audioClip.LoadAsync())->Length());
        Run(length / 2);
        EXPECT_EQ(Toast(), Line("Spotted1").text.GetString());
        EXPECT_TRUE(speaker->Source().IsPlaying());
        EXPECT_TRUE(RunUntil(MouthMoves, 0.3f));
        // Both halves and the extra 0.1 exceed the line's length, so the toast must be gone before
        // the next language has its turn.
        Run(length / 2 + 0.1f);
        EXPECT_EQ(Toast(), "");
    }
}

TEST_F(MessageTest, ALineWithoutARecordingIsShownForItsDuration) {
    Utility::Phrase silent = Line("Spotted1");
    silent.audioClip = {"sounds/voice/{lang}/Missing.ogg"};
    silent.duration = 1.5f;
    EXPECT_EQ(Await(messages->ShowMessage(silent, speaker)), 1.5f);
    EXPECT_NE(Toast(), "");
    // This overload is not given the phrase's duration of 1.5, so the missing recording leaves it
    // with 3 seconds. Without a speaker the length is 0.
    EXPECT_EQ(Await(messages->ShowMessage(silent.text, silent.audioClip, messages->PlayerSource())), 3);
    EXPECT_EQ(Await(messages->ShowMessage(silent, nullptr)), 0);
}

TEST_F(MessageTest, SpeakingCancelsOnlyTheLatestDelayedLine) {
    const Task<float> first = messages->ShowMessageDelayed(Line("Lost1"), speaker, 1);
    const Task<float> second = messages->ShowMessageDelayed(Line("Lost2"), speaker, 1);
    // Speaking ends the wait of Lost2, the later of the two, at once and with 0. Lost1 keeps its
    // delay of one second and then takes over the toast.
    messages->ShowMessage(Line("Spotted1"), speaker);
    EXPECT_EQ(Await(second, 0.1f), 0);
    EXPECT_GT(Await(first), 0);
    EXPECT_EQ(Toast(), Line("Lost1").text.GetString());

    const Task<float> orphan = messages->ShowMessageDelayed(Line("Lost3"), speaker, 1);
    // A speaker destroyed during the delay must end the task with 0 rather than leave it waiting.
    // This comes last because the fixture's speaker is gone afterwards.
    Destroy(speaker->Owner());
    EXPECT_EQ(Await(orphan), 0);
}

TEST_F(MessageTest, AVoiceThatIsStoppedWhileItLoadsStaysSilent) {
    speaker->PlayAudioClip(Line("Spotted1").audioClip);
    speaker->PlayLipSyncClip(Line("Spotted1").localizedAnimation);
    // No frame runs between the play and the stop calls, so the stops meet loads that are still
    // under way. The second that follows would show a voice or mouth started by a late load.
    speaker->StopAudioClip();
    speaker->StopLipSyncClip();
    EXPECT_FALSE(RunUntil([&] { return speaker->Source().IsPlaying() || MouthMoves(); }, 1));
}

} // namespace
} // namespace CodeBase::Messages
