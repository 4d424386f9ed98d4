/*
 * Lets the animation carry the NPC while the navigation agent leads. The agent's speed feeds the
 * controller, root motion moves the object, and `CatchUp` narrows the gap when the two drift
 * apart. One-off clips go through a mixer, and `OnClipEnded` tells listeners when one is cut short
 * or replaced.
 */
#include "CodeBase/Ai/NpcAnimator.h"

namespace CodeBase::Ai {

void CatchUp(SceneObject& object, const NavMeshAgent& agent) {
    const Vec3 gap = agent.NextPosition() - object.Position();
    // With a radius of 0.5 and a gap of 1 the object ends 0.9 from the agent. A gap within the
    // radius is left alone.
    if (glm::length(gap) > agent.Radius())
        object.SetPosition(agent.NextPosition() - 0.9f * gap);
}

void NpcAnimator::Describe(Type<NpcAnimator>& type) {
    type.Base<Component>()
        .Field("animator", &NpcAnimator::animator)
        .Field("agent", &NpcAnimator::agent)
        .Field("footstepPlayer", &NpcAnimator::footstepPlayer);
}

void NpcAnimator::OnCreate() {
    // Otherwise the agent would move the object as well, against the root motion.
    agent->SetUpdatePosition(false);
    _mixer = AnimationMixer(*animator);
    animator->OnAnimatorMove.Subscribe(this, &NpcAnimator::ApplyRootMotion);
    animator->OnEvent.Subscribe(this, [this](const AnimationEvent& event) {
        if (event.name == "PlayFootstep")
            PlayFootstep(event);
    });
}

void NpcAnimator::PlayClip(const Ref<AnimationClip>& clip) {
    // Comes before the null check, so an empty clip still ends the one that is playing.
    StopPlayingGenericClip();
    if (clip)
        _mixer.Play(clip);
}

void NpcAnimator::StopPlayingGenericClip() {
    // Listeners must not hear of an end when no clip was playing.
    if (!IsPlayingClip())
        return;
    _mixer.Stop();
    OnClipEnded();
}

void NpcAnimator::SetActive(bool active) {
    _isActive = active;
    footstepPlayer->SetActive(active);
    if (!active)
        ResetLocomotion();
}

void NpcAnimator::Tick(float) {
    animator->SetFloat("velX", glm::length(agent->Velocity()));
    CatchUp(Owner(), *agent);
}

void NpcAnimator::ResetLocomotion() {
    animator->SetFloat("velX", 0);
    animator->SetFloat("velY", 0);
}

void NpcAnimator::PlayFootstep(const AnimationEvent& event) {
    // While two gaits are blended, only the stronger one is heard.
    if (_isActive && event.weight >= 0.5f)
        footstepPlayer->PlayFootstepSound();
}

void NpcAnimator::ApplyRootMotion() {
    if (!_isActive)
        return;
    const Vec3 root = Owner().Position() + animator->DeltaPosition();
    // The animation decides the ground position and the agent the height, which keeps him on the
    // navigation surface over slopes and stairs.
    Owner().SetPosition({root.x, agent->NextPosition().y, root.z});
}

void NpcAnimator::Place(Vec3 position, Quat rotation) {
    SceneObject& figure = animator->Owner();
    // Moving the owner takes its child figure along, so the figure's world pose is noted first and
    // put back afterwards.
    const Vec3 shownPosition = figure.Position();
    const Quat shownRotation = figure.Rotation();
    Owner().SetPositionAndRotation(position, rotation);
    if (&figure == &Owner())
        return;
    figure.SetPositionAndRotation(shownPosition, shownRotation);
    // Two settling tasks at once would both write the figure's pose.
    _settling.Cancel();
    _settling = SettleFigure();
}

Task<> NpcAnimator::SettleFigure() {
    constexpr float Seconds = 0.35f;
    const Ref<SceneObject> figure = animator->Owner();
    const Vec3 offset = figure->LocalPosition();
    const Quat turn = figure->LocalRotation();
    for (float elapsed = 0; elapsed < Seconds;) {
        co_await NextFrame();
        elapsed += Time::Delta();
        // Halfway, at 0.175 s, half of the offset is left. From 0.35 s on `t` is held at 1, so a
        // long last frame cannot overshoot.
        const float t = glm::smoothstep(0.0f, Seconds, elapsed);
        figure->SetLocalPose(offset * (1 - t), Slerp(turn, Quat(), t), figure->LocalScale());
    }
}

} // namespace CodeBase::Ai
