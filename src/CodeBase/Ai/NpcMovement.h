#pragma once

#include "CodeBase/Ai/NpcAnimator.h"
#include "CodeBase/Ai/Senses/NpcTriggers.h"

namespace CodeBase::Ai {

/// Sends the NPC's agent to places.
class NpcMovement : public Component {
public:
    static void Describe(Type<NpcMovement>& type);

    /// Also stops a one-off clip.
    void SetDestination(Vec3 position);
    const std::optional<Vec3>& Destination() const { return _destination; }
    /// Stops the NPC where it is.
    void Cleanup();
    bool IsMoving();

private:
    Ref<DoorDetector> doorDetector;
    Ref<NavMeshAgent> agent;
    Ref<NpcAnimator> npcAnimator;

    std::optional<Vec3> _destination;
};

} // namespace CodeBase::Ai
