/*
 * The kinds of track that a timeline can hold, and the registration of the cinematics types. Each
 * clip struct holds the data read from the timeline and creates a Behaviour with the state of one
 * playing. The player calls Process in each frame of a clip, so a behaviour that acts once
 * remembers that it has done so. Stop undoes or ends the effect where there is one, also on a
 * pause, after which Process must be able to begin again.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Cinematics/CameraStage.h"
#include "Engine/Cinematics/Spline.h"
#include "Engine/Cinematics/Timeline.h"

namespace Engine {
namespace {

// Throws when the component is missing. From within Process the error ends in the player's
// Advance, which logs it and gives up the clip.
template <class T>
T& Required(const SceneObject& object) {
    const Ref<T> component = object.GetComponent<T>();
    if (!component)
        throw Error("A timeline needs a {} on {}", ShortNameOf(typeid(T)), object.Path());
    return *component;
}

struct AnimationTrackClip : TimelineClip {
    static void Describe(Type<AnimationTrackClip>& type) {
        type.Base<TimelineClip>().Field("clip", &AnimationTrackClip::clip).Field("fade", &AnimationTrackClip::fade);
    }

    struct Behaviour : ClipBehaviour {
        explicit Behaviour(const AnimationTrackClip& data) : data(data) {}

        void Process(const ClipFrame& frame) override {
            // Process comes in every frame, but the animation must be started only when the mixer
            // is not already playing it.
            if (mixer.IsPlaying())
                return;
            const Ref<Animator> animator = frame.bound->GetComponent<Animator>();
            // An object without an animator is given one, and Stop does not take it away.
            mixer = AnimationMixer(animator ? *animator : frame.bound->AddComponent<Animator>());
            mixer.Play(data.clip, data.fade);
        }
        void Stop() override { mixer.Stop(data.fade); }

        // Part of the timeline, so the behaviour must not outlive it. The player drops its running
        // clips before it changes timelines.
        const AnimationTrackClip& data;
        AnimationMixer mixer;
    };

    std::unique_ptr<ClipBehaviour> CreateBehaviour() const override { return std::make_unique<Behaviour>(*this); }

    Ref<AnimationClip> clip;
    float fade = 0;
};

/// Shows a virtual camera, enabled or not, and runs its dolly from end to end.
struct CameraTrackClip : TimelineClip {
    static void Describe(Type<CameraTrackClip>& type) {
        type.Base<TimelineClip>().Field("camera", &CameraTrackClip::camera).Field("blend", &CameraTrackClip::blend);
    }

    struct Behaviour : ClipBehaviour {
        explicit Behaviour(const CameraTrackClip& data) : data(data) {}

        void Process(const ClipFrame& frame) override {
            // Found by the clip's own name for it and not by the track's target, then kept for the
            // following frames.
            if (!camera)
                camera = Required<VirtualCamera>(frame.player.FindTarget(data.camera));
            // Written in each frame, so where camera clips overlap, the one processed last has the
            // shot.
            Subsystem<CameraStage>().shot = {camera, data.blend};
            // Eases in and out: a quarter of the clip puts the dolly at 0.15625 of the path, and
            // half of it at 0.5.
            if (const Ref<SplineDolly> dolly = camera->Owner().GetComponent<SplineDolly>())
                dolly->SetCameraPosition(glm::smoothstep(0.0f, 1.0f, frame.progress));
        }
        void Stop() override {
            // Another clip may have taken the shot meanwhile, and its choice must stay.
            if (auto& stage = Subsystem<CameraStage>(); stage.shot.camera == camera)
                stage.shot = {};
        }

        const CameraTrackClip& data;
        Ref<VirtualCamera> camera;
    };

    std::unique_ptr<ClipBehaviour> CreateBehaviour() const override { return std::make_unique<Behaviour>(*this); }

    std::string camera;
    float blend = 0;
};

/// Switches the target on (or off) for its length, and then back to what it was.
struct ActivationTrackClip : TimelineClip {
    static void Describe(Type<ActivationTrackClip>& type) {
        type.Base<TimelineClip>().Field("active", &ActivationTrackClip::active);
    }

    struct Behaviour : ClipBehaviour {
        explicit Behaviour(bool active) : active(active) {}

        void Process(const ClipFrame& frame) override {
            // A set object means that the switch has been made. Without this test the next frame
            // would record the switched state as the one to go back to.
            if (object)
                return;
            // Read before SetActive, for the same reason.
            wasActive = frame.bound->IsActiveSelf();
            object = frame.bound;
            object->SetActive(active);
        }
        void Stop() override {
            // Clearing the object lets the first Process after a pause record the state and switch
            // again. If the object was destroyed in the meantime, nothing is restored.
            if (const Ref<SceneObject> switched = std::exchange(object, nullptr))
                switched->SetActive(wasActive);
        }

        bool active;
        bool wasActive = false;
        Ref<SceneObject> object;
    };

    std::unique_ptr<ClipBehaviour> CreateBehaviour() const override { return std::make_unique<Behaviour>(active); }

    bool active = true;
};

struct AudioTrackClip : TimelineClip {
    static void Describe(Type<AudioTrackClip>& type) { type.Base<TimelineClip>().Field("clip", &AudioTrackClip::clip); }

    struct Behaviour : ClipBehaviour {
        explicit Behaviour(Ref<AudioClip> clip) : clip(std::move(clip)) {}

        void Process(const ClipFrame& frame) override {
            // The source doubles as the mark that playing has begun. Stop clears it, so a clip
            // that goes on after a pause calls Play again.
            if (source)
                return;
            // Unlike the animator above, a missing audio source is an error and is not added.
            source = Required<AudioSource>(*frame.bound);
            source->SetClip(clip);
            source->Play();
        }
        void Stop() override {
            if (const Ref<AudioSource> playing = std::exchange(source, nullptr))
                playing->Stop();
        }

        Ref<AudioClip> clip;
        Ref<AudioSource> source;
    };

    std::unique_ptr<ClipBehaviour> CreateBehaviour() const override { return std::make_unique<Behaviour>(clip); }

    Ref<AudioClip> clip;
};

/// Raises one of the player's "signals".
struct SignalTrackClip : TimelineClip {
    static void Describe(Type<SignalTrackClip>& type) {
        type.Base<TimelineClip>().Field("signal", &SignalTrackClip::signal);
    }

    struct Behaviour : ClipBehaviour {
        explicit Behaviour(std::string signal) : signal(std::move(signal)) {}

        void Process(const ClipFrame& frame) override {
            // Marked before the call, because the signal may pause or stop this very player. There
            // is no Stop to clear the mark, so going on after a pause does not raise it twice,
            // while a new playing has a new behaviour and raises it again.
            if (!std::exchange(raised, true))
                frame.player.RaiseSignal(signal);
        }

        std::string signal;
        bool raised = false;
    };

    std::unique_ptr<ClipBehaviour> CreateBehaviour() const override { return std::make_unique<Behaviour>(signal); }

    std::string signal;
};

// Each kind is a class of its own, so that it can be registered as a type. The "clips" field comes
// from TrackOf.
class AnimationTrack : public TrackOf<AnimationTrackClip> {};
class CameraTrack : public TrackOf<CameraTrackClip> {};
class ActivationTrack : public TrackOf<ActivationTrackClip> {};
class AudioTrack : public TrackOf<AudioTrackClip> {};
class SignalTrack : public TrackOf<SignalTrackClip> {};

} // namespace

void RegisterCinematics(Runtime& runtime) {
    runtime.Types()
        .Add<VirtualCamera, CameraClearance, NoiseChannel, CameraBrain, Spline, SplineDolly, Timeline,
             TimelinePlayer>();
    runtime.Types().Add<AnimationTrack, CameraTrack, ActivationTrack, AudioTrack, SignalTrack>();
    runtime.Get<CameraStage>();
}

} // namespace Engine
