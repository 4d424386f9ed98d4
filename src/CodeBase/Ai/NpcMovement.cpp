/*
 * Starts and ends walks by enabling and disabling the agent, and remembers the last destination.
 */
#include "CodeBase/Ai/NpcMovement.h"

namespace CodeBase::Ai {

void NpcMovement::Describe(Type<NpcMovement>& type) {
    type.Base<Component>()
        .Field("doorDetector", &NpcMovement::doorDetector)
        .Field("agent", &NpcMovement::agent)
        .Field("npcAnimator", &NpcMovement::npcAnimator);
}

void NpcMovement::SetDestination(Vec3 position) {
    npcAnimator->StopPlayingGenericClip();
    // `Cleanup` or `IsMoving` may have disabled it.
    agent->SetEnabled(true);
    _destination = position;
    agent->SetDestination(position);
}

void NpcMovement::Cleanup() {
    agent->SetEnabled(false);
    // His own spot replaces the goal that he has given up.
    _destination = agent->Owner().Position();
}

bool NpcMovement::IsMoving() {
    if (!agent->Owner().IsActiveInHierarchy()) {
        agent->SetEnabled(false);
        // A hidden NPC counts as still on his way, so that nobody waiting takes him to have
        // arrived.
        return true;
    }
    return agent->IsEnabled() && agent->RemainingDistance() > agent->StoppingDistance();
}

} // namespace CodeBase::Ai
