/*
 * Guards every NPC action: `Begin` runs only when the needed ports are filled, and `Finish` only
 * after such a start.
 */
#include "CodeBase/Ai/Actions/NpcAction.h"

#include <utility>

namespace CodeBase::Ai {

void NpcAction::Describe(Type<NpcAction>& type) {
    type.Field("Npc", &NpcAction::npc).FormerlyNamed("NPC");
}

NodeStatus NpcAction::OnStart() {
    _hasBegun = *npc && HasWhatItNeeds();
    return _hasBegun ? Begin() : Failure;
}

void NpcAction::OnEnd() {
    if (std::exchange(_hasBegun, false))
        Finish();
}

} // namespace CodeBase::Ai
