#pragma once

#include "Engine/Animation/AnimatorController.h"
#include "Engine/Animation/Humanoid.h"

#include <memory>

namespace Engine {

class AnimationLayer;
class ControllerPlayer;
class PoseBuffer;

/// Moves the objects below it: by its controller, then by the clips of its mixers, then by inverse kinematics.
/// A clip overrides only the channels that it animates. An unknown parameter or state is an error.
class Animator : public Component {
public:
    static void Describe(Type<Animator>& type);

    Animator();
    ~Animator() override;

    void SetFloat(std::string_view name, float value);
    void SetBool(std::string_view name, bool value);
    /// Stays set until a transition takes it.
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);

    /// Jumps to a state, that far (0 to 1) through its clip.
    void Play(std::string_view state, float normalizedTime = 0);
    const std::string& CurrentState();
    /// Plays another clip in that state.
    void SetOverride(const std::string& state, Ref<AnimationClip> clip);
    float Speed() const { return speed; }
    void SetSpeed(float value) { speed = value; }
    /// Advances by that much time and poses the objects now. The engine calls it once a frame.
    void Evaluate(float seconds = 0);

    /// Where the last step's root motion leads the object.
    Vec3 RootPosition() const { return Owner().Position() + _deltaPosition; }
    Vec3 DeltaPosition() const { return _deltaPosition; }

    const Humanoid& Skeleton();
    bool IsHuman() { return Skeleton().IsValid(); }
    Ref<SceneObject> GetBone(HumanBone bone) { return Skeleton().Bone(bone); }
    /// To be changed during `OnAnimatorIK`, which begins with the animated pose and no weights.
    IKTarget& Goal(IKGoal goal) { return _goals[static_cast<std::size_t>(goal)]; }
    LookAtTarget& LookAt() { return _lookAt; }

    Event<const AnimationEvent&> OnEvent;
    /// After each step. While it has listeners, applying the root motion is left to them.
    Event<> OnAnimatorMove;
    /// After the clips have posed a humanoid.
    Event<> OnAnimatorIK;

private:
    friend class AnimationMixer;

    void OnEnable() override;
    void OnDisable() override;
    ControllerPlayer& Controller();
    PoseBuffer& Pose();
    void SolveIK();

    Ref<AnimatorController> controller;
    std::map<std::string, Ref<AnimationClip>> overrides; ///< Clips that replace those of the named states.
    float speed = 1;
    bool applyRootMotion = false;

    std::unique_ptr<ControllerPlayer> _player;
    std::unique_ptr<PoseBuffer> _pose;
    std::vector<std::shared_ptr<AnimationLayer>> _layers;
    std::optional<Humanoid> _skeleton;
    std::array<IKTarget, 4> _goals;
    LookAtTarget _lookAt;
    Vec3 _deltaPosition;
};

/// Plays one clip at a time over an animator's controller, and over the mixers made before it.
/// Keep it as a member; the clip stops when the mixer goes.
class AnimationMixer {
public:
    static constexpr float DefaultFade = 0.2f;

    /// Without an animator it plays nothing.
    AnimationMixer() = default;
    explicit AnimationMixer(Animator& animator);
    AnimationMixer(AnimationMixer&&) noexcept = default;
    AnimationMixer& operator=(AnimationMixer&& other) noexcept;
    ~AnimationMixer() { Stop(); }

    /// From its start, in place of the clip before. It loops or holds its last pose until it is stopped.
    void Play(const Ref<AnimationClip>& clip, float fadeSeconds = DefaultFade);
    void Stop(float fadeSeconds = DefaultFade);
    bool IsPlaying() const { return static_cast<bool>(Clip()); }
    Ref<AnimationClip> Clip() const;

private:
    std::shared_ptr<AnimationLayer> _layer;
};

void RegisterAnimation(Runtime& runtime);

} // namespace Engine
