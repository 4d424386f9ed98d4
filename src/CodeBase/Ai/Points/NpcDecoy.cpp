/*
 * Draws its NPC to itself: a level's script calls `DrawAttention`, which puts the decoy on that
 * NPC's blackboard for the graph to act on.
 */
#include "CodeBase/Ai/Points/NpcDecoy.h"

#include "CodeBase/Ai/Npc.h"

namespace CodeBase::Ai {

void NpcDecoy::Describe(Type<NpcDecoy>& type) {
    type.Base<Component>()
        .Field("inspectionTransform", &NpcDecoy::inspectionTransform)
        .Field("enemyAttentionDrawPhrase", &NpcDecoy::enemyAttentionDrawPhrase)
        .FormerlyNamed("enemyPhrases")
        .Field("enemyDecoyVerifiedPhrase", &NpcDecoy::enemyDecoyVerifiedPhrase)
        .Field("inspectionTime", &NpcDecoy::inspectionTime)
        .Field("decoyPhrases", &NpcDecoy::decoyPhrases)
        .Field("npc", &NpcDecoy::npc)
        .Method("DrawAttention", &NpcDecoy::DrawAttention);
}

void NpcDecoy::DrawAttention() {
    _isDrawAttention = true;
    // `npc` must be assigned in the level, as it is used unchecked.
    npc->DrawDecoyAttention(*this);
}

} // namespace CodeBase::Ai
