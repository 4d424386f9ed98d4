#pragma once

#include "CodeBase/Utility/FootstepPlayer.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Navigation/NavMeshAgent.h"

namespace CodeBase::Ai {

/// Moves an object that walks by root motion a tenth of the way to its agent, once it has strayed by the agent's
/// radius.
void CatchUp(SceneObject& object, const NavMeshAgent& agent);

/// Walks the NPC by root motion behind its navigation agent, and plays one-off clips over its controller.
class NpcAnimator : public Component {
public:
    static void Describe(Type<NpcAnimator>& type);

    /// The clip plays until it is stopped or replaced.
    void PlayClip(const Ref<AnimationClip>& clip);
    void StopPlayingGenericClip();
    bool IsPlayingClip() const { return _mixer.IsPlaying(); }

    void SetActive(bool active);
    bool IsActive() const { return _isActive; }
    void Tick(float deltaTime);
    void ResetLocomotion();
    void PlayFootstep(const AnimationEvent& event);
    Ref<SceneObject> GetBone(HumanBone bone) const { return animator->GetBone(bone); }

    /// Puts the NPC there at once. Its figure, if that is an object of its own, follows in a moment without a jump.
    void Place(Vec3 position, Quat rotation);

    Event<> OnClipEnded;

private:
    void OnCreate() override;
    void ApplyRootMotion();
    Task<> SettleFigure();

    Ref<Animator> animator;
    Ref<NavMeshAgent> agent;
    Ref<Utility::FootstepPlayer> footstepPlayer;

    AnimationMixer _mixer;
    Task<> _settling;
    bool _isActive = false;
};

} // namespace CodeBase::Ai
