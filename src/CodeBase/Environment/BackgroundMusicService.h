#pragma once

#include "CodeBase/Settings/AudioService.h"
#include "Engine/Injection/ContainerBuilder.h"

#include <array>

namespace CodeBase::Environment {

class IBackgroundMusicService : public virtual Interface {
public:
    virtual void PlayMainMusic() = 0;
    virtual void PlaySearchMusic() = 0;
    virtual void PlayPursuitMusic() = 0;
    virtual void PlayDecoyMusic() = 0;
};

/// A level's four tracks all play at once; this fades between their mixer groups. The last request always wins.
class BackgroundMusicService : public virtual IBackgroundMusicService,
                               public Flow::Constructed,
                               public virtual IDisposable {
public:
    explicit BackgroundMusicService(Settings::IAudioService& audioService) : _audioService(audioService) {}

    void Construct() override { ResetToMain(); }
    void Dispose() override;

    void PlayMainMusic() override { Play(Settings::AudioGroup::MusicMain); }
    void PlaySearchMusic() override { Play(Settings::AudioGroup::MusicSearch); }
    void PlayPursuitMusic() override { Play(Settings::AudioGroup::MusicPursuit); }
    void PlayDecoyMusic() override { Play(Settings::AudioGroup::MusicDecoy); }

private:
    void Play(Settings::AudioGroup group);
    Task<> Crossfade();
    /// Moves every track's weight towards its goal; false once they have all arrived.
    bool Fade(float step);
    void ResetToMain();

    Settings::IAudioService& _audioService;
    Settings::AudioGroup _wanted = Settings::AudioGroup::MusicMain;
    std::array<float, 4> _weights{};
    Task<> _fade;
};

} // namespace CodeBase::Environment
