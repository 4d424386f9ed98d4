/*
 * Crossfades a level's music by moving one weight per track, from 0 to 1, towards the track that
 * is wanted. Play records the wish and starts a frame loop if none is running, while Construct and
 * Dispose jump straight to the main track.
 */
#include "CodeBase/Environment/BackgroundMusicService.h"

#include "CodeBase/Flow/Graph/Nodes.h"

namespace CodeBase::Environment {
namespace {

using Settings::AudioGroup;

constexpr float FadeDuration = 1.5f;
constexpr std::array Tracks{AudioGroup::MusicMain, AudioGroup::MusicSearch, AudioGroup::MusicPursuit,
                            AudioGroup::MusicDecoy};

struct StopMusic : Flow::ActionNode, Flow::ServiceNode<BackgroundMusicService> {
    void Run() override { Service().StopMusic(); }
};

} // namespace

void BackgroundMusicService::Dispose() {
    _fade.Cancel();
    if (IsConstructed())
        ResetToMain();
}

void BackgroundMusicService::ResetToMain() {
    _wanted = AudioGroup::MusicMain;
    // A step of 1 covers the whole range, so every weight arrives at once.
    Fade(1);
}

void BackgroundMusicService::Play(std::optional<AudioGroup> group) {
    // A running fade reads _wanted anew each frame, so it turns towards the new track from the
    // current weights.
    if (std::exchange(_wanted, group) != group && _fade.IsDone())
        _fade = Crossfade();
}

Task<> BackgroundMusicService::Crossfade() {
    while (Fade(Time::Delta() / FadeDuration))
        co_await NextFrame();
}

bool BackgroundMusicService::Fade(float step) {
    bool isFading = false;
    for (std::size_t i = 0; i < Tracks.size(); ++i) {
        const float goal = Tracks[i] == _wanted ? 1 : 0;
        _weights[i] = MoveTowards(_weights[i], goal, step);
        // The volume is the square of the weight: 0.5 gives 0.25.
        _audioService.ChangeVolume(Tracks[i], _weights[i] * _weights[i]);
        isFading |= _weights[i] != goal;
    }
    return isFading;
}

void RegisterMusicNodes(Runtime& runtime) {
    runtime.Types().Add<StopMusic>();
}

} // namespace CodeBase::Environment
