#pragma once

#include "Engine/Assets/AssetStore.h"
#include "Engine/Scene/DesignerEvent.h"
#include "Engine/Scene/SceneObject.h"

#include <map>
#include <memory>

namespace Engine {

class TimelinePlayer;

struct ClipFrame {
    TimelinePlayer& player;
    Ref<SceneObject> bound; ///< The track's target, if it has one.
    float time;             ///< Since the clip's start.
    float progress;         ///< From 0 to 1.
};

/// What a clip does during one playing of its timeline.
class ClipBehaviour {
public:
    virtual ~ClipBehaviour() = default;

    /// In every frame of the clip, and once at least however short it is.
    virtual void Process(const ClipFrame& frame) = 0;
    /// The clip has ended, or the timeline was paused or stopped.
    virtual void Stop() {}
};

struct TimelineClip {
    static void Describe(Type<TimelineClip>& type);

    virtual ~TimelineClip() = default;
    virtual std::unique_ptr<ClipBehaviour> CreateBehaviour() const = 0;

    float start = 0;
    float duration = 0;
};

class TimelineTrack : public virtual Object {
public:
    static void Describe(Type<TimelineTrack>& type);

    virtual std::vector<const TimelineClip*> Clips() const = 0;

    std::string target; ///< One of the player's bindings, or else the name of an object.
};

/// The base of a track whose "clips" are of one kind.
template <std::derived_from<TimelineClip> Clip>
class TrackOf : public TimelineTrack {
public:
    static void Describe(Type<TrackOf>& type) { type.template Base<TimelineTrack>().Field("clips", &TrackOf::clips); }

    std::vector<const TimelineClip*> Clips() const override {
        std::vector<const TimelineClip*> all;
        all.reserve(clips.size());
        for (const Clip& clip : clips)
            all.push_back(&clip);
        return all;
    }

private:
    std::vector<Clip> clips;
};

class Timeline : public Asset {
public:
    static void Describe(Type<Timeline>& type);

    /// Until its last clip ends.
    float Duration() const;
    const std::vector<Owned<TimelineTrack>>& Tracks() const { return tracks; }

private:
    std::vector<Owned<TimelineTrack>> tracks;
};

/// Plays timelines in game time.
class TimelinePlayer : public Component {
public:
    static void Describe(Type<TimelinePlayer>& type);

    /// From the start, in place of what plays. Fails if the target of a track is missing.
    void Play(Ref<Timeline> newTimeline);
    /// Goes on after a pause, or else plays the last timeline from its start.
    void Play();
    void Pause();
    void Stop();
    bool IsPlaying() const { return _state == State::Playing; }
    float PlayTime() const { return _time; }

    /// A binding, or the object of that name below the player or else anywhere. Fails when there is none.
    SceneObject& FindTarget(const std::string& name) const;
    void RaiseSignal(const std::string& name) const;

    /// The timeline has ended or was stopped before its end.
    Event<> OnStopped;

private:
    enum class State { Stopped, Playing, Paused };

    struct RunningClip {
        const TimelineClip* clip;
        Ref<SceneObject> bound;
        std::unique_ptr<ClipBehaviour> behaviour;
        bool active = false;
        bool done = false;
    };
    using RunningClips = std::vector<RunningClip>;

    void OnDisable() override;
    void Advance();
    void Halt();
    void Suspend(State state);
    void StopClip(RunningClip& running);

    Ref<Timeline> timeline;
    std::map<std::string, Ref<SceneObject>> bindings;
    std::map<std::string, DesignerEvent> signals;

    State _state = State::Stopped;
    float _time = 0;
    float _duration = 0;
    std::shared_ptr<RunningClips> _clips; ///< Shared with the frame under way, which a signal may stop.
};

} // namespace Engine
