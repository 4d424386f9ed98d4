#pragma once

#include "CodeBase/Flow/Graph/IGraphContext.h"
#include "CodeBase/Messages/LipSyncComponent.h"
#include "CodeBase/Player/PlayerInterfaces.h"
#include "CodeBase/Utility/Installers.h"

#include <unordered_map>

namespace CodeBase::Messages {

/// Spoken lines: a toast, a voice and a moving mouth. The tasks end as soon as the line has begun, and give its
/// length in seconds. A line with no recording in this language is shown for its phrase's duration.
class IMessageSystem : public virtual Interface {
public:
    virtual AudioSource& PlayerSource() const = 0;
    /// Headed by the speaker's name when one is given.
    virtual void ShowMessage(const Utility::LocalizedStringWrapper& text, float duration,
                             const Utility::LocalizedStringWrapper& speaker = {}) = 0;
    virtual Task<float> ShowMessage(Utility::LocalizedStringWrapper text, Utility::LocalizedAudioClipWrapper clip,
                                    Ref<AudioSource> source) = 0;
    /// Cancels the speaker's delayed line. Gives 0 without a speaker.
    virtual Task<float> ShowMessage(Utility::Phrase phrase, Ref<LipSyncComponent> speaker) = 0;
    /// Gives 0 if the line was cancelled or its speaker is gone. The mouth does not move.
    virtual Task<float> ShowMessageDelayed(Utility::Phrase phrase, Ref<LipSyncComponent> speaker, float delay) = 0;
    /// Puts away the line that is showing, as when a cutscene takes the screen.
    virtual void HideMessage() = 0;
};

class MessageViewProxy;

class MessageSystem : public virtual IMessageSystem,
                      public virtual Flow::IGraphContext,
                      public virtual Flow::IFlowSystem {
public:
    MessageSystem(MessageViewProxy& view, Player::IPlayerMessageSource& player) : _view(view), _player(player) {}

    AudioSource& PlayerSource() const override { return _player.MessagesSource(); }
    void ShowMessage(const Utility::LocalizedStringWrapper& text, float duration,
                     const Utility::LocalizedStringWrapper& speaker = {}) override;
    Task<float> ShowMessage(Utility::LocalizedStringWrapper text, Utility::LocalizedAudioClipWrapper clip,
                            Ref<AudioSource> source) override;
    Task<float> ShowMessage(Utility::Phrase phrase, Ref<LipSyncComponent> speaker) override;
    Task<float> ShowMessageDelayed(Utility::Phrase phrase, Ref<LipSyncComponent> speaker, float delay) override;
    void HideMessage() override;

private:
    struct Delayed {
        bool cancelled = false;
    };

    Task<float> Speak(Utility::Phrase phrase, Ref<AudioSource> source, Utility::LocalizedStringWrapper speaker = {});

    MessageViewProxy& _view;
    Player::IPlayerMessageSource& _player;
    std::unordered_map<Ref<LipSyncComponent>, std::shared_ptr<Delayed>> _delayed;
};

class MessagesInstaller : public virtual Utility::IInstaller {
public:
    void Register(ContainerBuilder& builder) override;
};

void RegisterMessages(Runtime& runtime);

} // namespace CodeBase::Messages
