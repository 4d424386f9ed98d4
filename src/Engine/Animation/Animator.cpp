/*
 * Runs each enabled animator once per animation phase and turns its clips into a pose, movement
 * and events. AnimationSystem calls Evaluate, which advances the controller first and then the
 * mixers' layers in the order they were added, blending each into the PoseBuffer. The pose is
 * written next, then root motion and IK are handled, and events are raised last. The controller
 * player, pose buffer and skeleton are created on first use.
 */
#include "Engine/Animation/Animator.h"

#include "Engine/Animation/ControllerPlayer.h"
#include "Engine/Animation/PoseBuffer.h"
#include "Engine/Core/Time.h"

namespace Engine {
namespace {

/// Steps the enabled animators.
class AnimationSystem : public virtual Object {
public:
    AnimationSystem() {
        Runtime::Current().On(Phase::Animation).Subscribe(this, [this] {
            for (const Ref<Animator>& animator : RefList<Animator>(animators)) // Events may change the list.
                if (animator && animator->IsActiveAndEnabled())
                    Guarded(animator.Get(), [&] { animator->Evaluate(Time::Delta() * animator->Speed()); });
        });
    }

    RefList<Animator> animators;
};

} // namespace

void Animator::Describe(Type<Animator>& type) {
    type.Base<Component>()
        .Field("controller", &Animator::controller)
        .Field("overrides", &Animator::overrides)
        .Field("speed", &Animator::speed)
        .Field("applyRootMotion", &Animator::applyRootMotion)
        .Method("SetTrigger", &Animator::SetTrigger)
        .Method("ResetTrigger", &Animator::ResetTrigger)
        .Method("SetSpeed", &Animator::SetSpeed);
}

Animator::Animator() = default;
// Defined here, where ControllerPlayer and PoseBuffer are complete types, as deleting them
// requires.
Animator::~Animator() = default;

void Animator::OnEnable() {
    if (controller) // A clip that does not fit the figure is reported now, not when it first plays.
        for (const Ref<AnimationClip>& clip : Controller().AllClips())
            Pose().Bind(clip);
    Subsystem<AnimationSystem>().animators.emplace_back(this);
}

void Animator::OnDisable() {
    std::erase(Subsystem<AnimationSystem>().animators, Ref<Animator>(this));
}

// Setting a parameter, playing a state or asking for the current one comes through here, so each
// throws on an animator without a controller. One that only plays mixers needs none.
ControllerPlayer& Animator::Controller() {
    if (!controller)
        throw Error("The animator of {} has no controller", Owner().Path());
    if (!_player)
        _player = std::make_unique<ControllerPlayer>(controller, overrides);
    return *_player;
}

PoseBuffer& Animator::Pose() {
    if (!_pose)
        _pose = std::make_unique<PoseBuffer>(Owner());
    return *_pose;
}

const Humanoid& Animator::Skeleton() {
    return _skeleton ? *_skeleton : _skeleton.emplace(Owner());
}

void Animator::SetFloat(std::string_view name, float value) {
    if (!std::isfinite(value))
        throw Error("The value given to \"{}\" of {} is not finite", name, Owner().Path());
    Controller().Parameter(name, AnimatorParameter::Float) = value;
}

void Animator::SetBool(std::string_view name, bool value) {
    Controller().Parameter(name, AnimatorParameter::Bool) = value ? 1 : 0;
}

void Animator::SetTrigger(const std::string& name) {
    Controller().Parameter(name, AnimatorParameter::Trigger) = 1;
}

void Animator::ResetTrigger(const std::string& name) {
    Controller().Parameter(name, AnimatorParameter::Trigger) = 0;
}

void Animator::Play(std::string_view state, float normalizedTime) {
    Controller().Play(state, normalizedTime);
}

void Animator::SetOverride(const std::string& state, Ref<AnimationClip> clip) {
    Controller().SetOverride(state, std::move(clip));
}

const std::string& Animator::CurrentState() {
    return Controller().CurrentState();
}

void Animator::Evaluate(float seconds) {
    std::vector<AnimationEvent> events;
    std::vector<ClipStep> steps;
    const auto addLayer = [&] {
        // The footfalls of a walk are not heard through a clip that has taken over the body.
        float uncovered = 1;
        // Only clips with a root channel count as taking over the body. If one has weight 0.75,
        // events gathered from earlier layers keep a quarter of their weight. This runs before the
        // layer's own events are collected, so those are not reduced by it.
        for (const ClipStep& step : steps)
            uncovered -= step.clip->RootChannel() ? step.weight : 0;
        for (AnimationEvent& event : events)
            event.weight *= uncovered;
        for (const ClipStep& step : steps)
            step.CollectEvents(events);
        Pose().AddLayer(steps);
        steps.clear();
    };

    if (controller) {
        Controller().Advance(seconds, steps);
        addLayer();
    }
    for (const auto& layer : _layers) {
        layer->Advance(seconds, steps);
        addLayer();
    }
    // A use count of 1 means that no mixer holds the layer any more. It still stays until its last
    // clip has faded out.
    std::erase_if(_layers, [](const auto& layer) { return layer.use_count() == 1 && layer->clips.Entries().empty(); });

    // Set before the listeners of OnAnimatorMove are called. If there are any, moving the object
    // is left to them, even with applyRootMotion on.
    _deltaPosition = Pose().RootMotion();
    Pose().Write();
    if (OnAnimatorMove.HasListeners())
        OnAnimatorMove();
    else if (applyRootMotion)
        Owner().SetPosition(RootPosition());

    // Comes after the pose is written, since the goals start from where the limbs are now.
    if (OnAnimatorIK.HasListeners() && IsHuman())
        SolveIK();
    for (const AnimationEvent& event : events)
        if (event.weight > 0)
            OnEvent(event);
}

void Animator::SolveIK() {
    constexpr std::array Goals{IKGoal::LeftFoot, IKGoal::RightFoot, IKGoal::LeftHand, IKGoal::RightHand};
    for (const IKGoal goal : Goals)
        Goal(goal) = Skeleton().CurrentTarget(goal);
    // Looking is asked for anew at each evaluation; a listener that sets no weight leaves it at
    // zero.
    _lookAt.weight = 0;

    OnAnimatorIK();

    Skeleton().Look(_lookAt); // First, since it may turn the shoulders.
    for (const IKGoal goal : Goals)
        Skeleton().Reach(goal, Goal(goal));
}

void RegisterAnimation(Runtime& runtime) {
    runtime.Types().Add<AnimationClip, ModelClips, AnimatorController, Animator>();
    runtime.Get<AssetStore>().AddImporter(".glb", &AnimationClip::Import);
    // The result is dropped on purpose: the system's constructor is what subscribes to the
    // animation phase.
    runtime.Get<AnimationSystem>();
}

} // namespace Engine
