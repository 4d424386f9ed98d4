/*
 * Plays the clips of a timeline against game time. Play resolves the targets, creates one
 * behaviour per clip and subscribes Advance, which then starts, processes and ends clips in each
 * frame. Pause, Stop and Halt all go through Suspend, which unsubscribes and stops the active
 * clips. Behaviours may call back into the player, so the loops hold their own reference to the
 * clip list.
 */
#include "Engine/Cinematics/Timeline.h"

#include "Engine/Core/Time.h"
#include "Engine/Scene/SceneManager.h"

namespace Engine {

void TimelineClip::Describe(Type<TimelineClip>& type) {
    type.Field("start", &TimelineClip::start).Field("duration", &TimelineClip::duration);
}

void TimelineTrack::Describe(Type<TimelineTrack>& type) {
    type.Field("target", &TimelineTrack::target);
}

void Timeline::Describe(Type<Timeline>& type) {
    type.Field("tracks", &Timeline::tracks);
}

float Timeline::Duration() const {
    float end = 0;
    // Clips need no order: one from 2 to 5 beside one from 4 to 4.5 gives 5. Without clips the
    // result is 0.
    for (const auto& track : tracks)
        for (const TimelineClip* clip : track->Clips())
            end = std::max(end, clip->start + clip->duration);
    return end;
}

void TimelinePlayer::Describe(Type<TimelinePlayer>& type) {
    type.Base<Component>()
        .Field("timeline", &TimelinePlayer::timeline)
        .Field("bindings", &TimelinePlayer::bindings)
        .Field("signals", &TimelinePlayer::signals)
        .Method("Play", static_cast<void (TimelinePlayer::*)()>(&TimelinePlayer::Play))
        .Method("Pause", &TimelinePlayer::Pause)
        .Method("Stop", &TimelinePlayer::Stop);
}

SceneObject& TimelinePlayer::FindTarget(const std::string& name) const {
    const auto binding = bindings.find(name);
    // A binding goes before the search below the player. If it is empty, the name is still looked
    // up everywhere.
    Ref<SceneObject> found = binding != bindings.end() ? binding->second : Owner().Find(name);
    if (!found)
        found = FindObject(name);
    if (!found)
        throw ContentError("{}: there is no object \"{}\" for {}", timeline->Path(), name, Owner().Path());
    return *found;
}

void TimelinePlayer::RaiseSignal(const std::string& name) const {
    const auto signal = signals.find(name);
    if (signal == signals.end())
        throw ContentError("{}: {} has no signal \"{}\"", timeline->Path(), Owner().Path(), name);
    signal->second();
}

void TimelinePlayer::Play(Ref<Timeline> newTimeline) {
    // Must come before the exchange, since the running clips point into the old timeline. It also
    // makes the player stopped, so that Play begins anew. OnStopped is not raised.
    Halt();
    timeline = std::move(newTimeline);
    Play();
}

void TimelinePlayer::Play() {
    if (_state == State::Playing)
        return;
    if (_state == State::Stopped) {
        // Filled aside, so a missing target throws while the player is still stopped and
        // unsubscribed. After a pause this block is skipped, and clips that are done stay done.
        auto clips = std::make_shared<RunningClips>();
        for (const auto& track : timeline->Tracks()) {
            const Ref<SceneObject> bound = track->target.empty() ? nullptr : &FindTarget(track->target);
            for (const TimelineClip* clip : track->Clips())
                clips->push_back({clip, bound, clip->CreateBehaviour()});
        }
        _clips = std::move(clips);
        _duration = timeline->Duration();
        _time = 0;
    }
    _state = State::Playing;
    Runtime::Current().On(Phase::Timelines).Subscribe(this, &TimelinePlayer::Advance);
}

void TimelinePlayer::Pause() {
    if (_state == State::Playing)
        Suspend(State::Paused);
}

void TimelinePlayer::Stop() {
    if (_state == State::Stopped)
        return;
    // Halting first lets a listener of OnStopped call Play again.
    Halt();
    OnStopped();
}

// Nobody is told: what listens is usually being unloaded with the player.
void TimelinePlayer::OnDisable() {
    Halt();
}

void TimelinePlayer::Halt() {
    if (_state != State::Stopped)
        Suspend(State::Stopped);
    // Only after Suspend, which goes through the list.
    _clips.reset();
}

void TimelinePlayer::Suspend(State state) {
    _state = state;
    Runtime::Current().On(Phase::Timelines).Unsubscribe(this);
    // Keeps the list alive if a behaviour's Stop leads back to Halt.
    const auto clips = _clips;
    for (RunningClip& running : *clips)
        StopClip(running);
}

void TimelinePlayer::StopClip(RunningClip& running) {
    // The flag is cleared before the call, so each activation is stopped once, even when the call
    // re-enters.
    if (std::exchange(running.active, false))
        Guarded(this, [&] { running.behaviour->Stop(); });
}

void TimelinePlayer::Advance() {
    const auto clips = _clips;
    // True once a behaviour has paused, stopped or restarted the player. Holding the old list
    // ensures that a new one has another address.
    const auto interrupted = [&] { return _clips != clips || _state != State::Playing; };
    _time += Time::Delta();

    // Endings come first, so that they cannot undo what the next clip on the same object begins.
    for (RunningClip& running : *clips) {
        if (running.active && _time >= running.clip->start + running.clip->duration) {
            running.done = true;
            StopClip(running);
        }
    }
    for (RunningClip& running : *clips) {
        const float time = _time - running.clip->start;
        if (running.done || time < 0 || interrupted())
            continue;
        const float duration = running.clip->duration;
        // Set before Process, so that a stop from inside it reaches this clip too.
        running.active = true;
        // A clip from 1 to 1.01 that is first reached at 1.02 is processed once with progress 1
        // and then stopped. A duration of 0 takes the same way and is never divided by.
        running.done = time >= duration;
        try {
            running.behaviour->Process({*this, running.bound, time, running.done ? 1 : time / duration});
        } catch (const Error& error) {
            Logger::Write(LogLevel::Exception, TypeName(), error.what());
            // A clip that fails is logged once and not tried again in this playing.
            running.done = true;
        }
        if (running.done)
            StopClip(running);
    }
    if (!interrupted() && _time >= _duration)
        Guarded(this, [this] { Stop(); });
}

} // namespace Engine
