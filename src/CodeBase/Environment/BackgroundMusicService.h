#pragma once

#include "CodeBase/Flow/Graph/IGraphContext.h"
#include "CodeBase/Settings/AudioService.h"
#include "Engine/Injection/ContainerBuilder.h"

#include <array>
#include <optional>

namespace CodeBase::Environment {

class IBackgroundMusicService : public virtual Interface {
public:
    virtual void PlayMainMusic() = 0;
    virtual void PlaySearchMusic() = 0;
    virtual void PlayPursuitMusic() = 0;
    virtual void PlayDecoyMusic() = 0;
    /// Fades every track out, for a moment that brings its own music, as an ending does.
    virtual void StopMusic() = 0;
};

/// A level's four tracks all play at once; this fades between their mixer groups. The last request always wins.
class BackgroundMusicService : public virtual IBackgroundMusicService,
                               public Flow::Constructed,
                               public virtual Flow::IGraphContext,
                               public virtual IDisposable {
public:
    explicit BackgroundMusicService(Settings::IAudioService& audioService) : _audioService(audioService) {}

    void Construct() override { ResetToMain(); }
    void Dispose() override;

    void PlayMainMusic() override { Play(Settings::AudioGroup::MusicMain); }
    void PlaySearchMusic() override { Play(Settings::AudioGroup::MusicSearch); }
    void PlayPursuitMusic() override { Play(Settings::AudioGroup::MusicPursuit); }
    void PlayDecoyMusic() override { Play(Settings::AudioGroup::MusicDecoy); }
    void StopMusic() override { Play(std::nullopt); }

private:
    void Play(std::optional<Settings::AudioGroup> group);
    Task<> Crossfade();
    /// Moves every track's weight towards its goal; false once they have all arrived.
    bool Fade(float step);
    void ResetToMain();

    Settings::IAudioService& _audioService;
    /// None once the music has stopped.
    std::optional<Settings::AudioGroup> _wanted = Settings::AudioGroup::MusicMain;
    std::array<float, 4> _weights{};
    Task<> _fade;
};

void RegisterMusicNodes(Runtime& runtime);

} // namespace CodeBase::Environment
