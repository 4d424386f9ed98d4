/*
 * Says lines: everything that has a voice ends in Speak, which loads the clip, shows the toast for
 * the clip's length and plays it. `_delayed` keeps a cancel flag for a speaker's latest delayed
 * line, so that an immediate line can call it off before it begins. The toast itself is reached
 * through a proxy.
 */
#include "CodeBase/Messages/MessageSystem.h"

#include "CodeBase/ResourceManagement/PanelOwner.h"
#include "CodeBase/Utility/RuntimeConstants.h"
#include "CodeBase/Utility/UiComponents.h"

namespace CodeBase::Messages {

using namespace Utility;

class MessageViewProxy : public ResourceManagement::PanelOwner<ToastView> {
public:
    MessageViewProxy() : PanelOwner(RuntimeConstants::AssetKeys::UI::MessageView) {}
};

void MessageSystem::ShowMessage(const LocalizedStringWrapper& text, float duration,
                                const LocalizedStringWrapper& speaker) {
    _view.View().ShowMessage(text, duration, speaker);
}

void MessageSystem::HideMessage() {
    _view.View().HideMessage();
}

Task<float> MessageSystem::ShowMessage(LocalizedStringWrapper text, LocalizedAudioClipWrapper clip,
                                       Ref<AudioSource> source) {
    // The phrase's duration keeps its default here, and counts only when no clip loads.
    Phrase phrase;
    phrase.text = text;
    phrase.audioClip = std::move(clip);
    return Speak(std::move(phrase), std::move(source));
}

Task<float> MessageSystem::ShowMessage(Phrase phrase, Ref<LipSyncComponent> speaker) {
    if (!speaker)
        co_return 0;
    // Taking the entry out does not destroy the flag: the waiting coroutine shares it, and sees
    // the cancel at its next check.
    if (const auto waiting = _delayed.extract(speaker))
        waiting.mapped()->cancelled = true;
    // The mouth loads in a task of its own, so it and the voice do not wait for each other.
    speaker->PlayLipSyncClip(phrase.localizedAnimation);
    co_return co_await Speak(std::move(phrase), speaker->Source(), speaker->SpeakerName());
}

Task<float> MessageSystem::ShowMessageDelayed(Phrase phrase, Ref<LipSyncComponent> speaker, float delay) {
    const auto line = _delayed[speaker] = std::make_shared<Delayed>();
    // With the clock at 10 and a delay of 2 the line is due at 12. A delay of 0 or less is due at
    // the first check.
    const double due = Time::Now() + delay;
    co_await WaitUntil([&] { return line->cancelled || Time::Now() >= due; });

    // Matched by flag and not by speaker: after a cancel the entry is already gone, and a newer
    // delayed line may hold the speaker's place, which must stay.
    std::erase_if(_delayed, [&](const auto& entry) { return entry.second == line; });
    // The speaker is tested after the wait, since it may have gone in the meantime.
    if (line->cancelled || !speaker)
        co_return 0;
    co_return co_await Speak(std::move(phrase), speaker->Source(), speaker->SpeakerName());
}

Task<float> MessageSystem::Speak(Phrase phrase, Ref<AudioSource> source, LocalizedStringWrapper speaker) {
    const Ref<AudioClip> voice = co_await phrase.audioClip.LoadAsync();
    // A voice of 3.2 s gives 3.2 even if the phrase's duration is 5; without a voice the result is
    // 5.
    const float length = voice ? voice->Length() : phrase.duration;
    _view.View().ShowMessage(phrase.text, length, speaker);
    // Without a source the toast still shows for the voice's length, but silently.
    if (voice && source) {
        source->Stop();
        source->SetClip(voice);
        source->Play();
    }
    co_return length;
}

void MessagesInstaller::Register(ContainerBuilder& builder) {
    // AsSelf is needed because MessageSystem's constructor asks for the proxy by its own type.
    builder.Register<MessageViewProxy>(Lifetime::Singleton).AsSelf().AsImplementedInterfaces();
    builder.Register<MessageSystem>(Lifetime::Singleton).AsSelf().AsImplementedInterfaces();
}

} // namespace CodeBase::Messages
