#pragma once

#include "CodeBase/Ai/NpcPhrasesCollection.h"

namespace CodeBase::Ai {

class Npc;

/// Something that makes an NPC drop its work and come to look.
class NpcDecoy : public Component {
public:
    static void Describe(Type<NpcDecoy>& type);

    void DrawAttention();
    bool IsDrawAttention() const { return _isDrawAttention; }

    SceneObject& InspectionTransform() const { return inspectionTransform ? *inspectionTransform : Owner(); }
    const Phrases& EnemyAttentionDrawPhrase() const { return enemyAttentionDrawPhrase; }
    const Phrases& EnemyDecoyVerifiedPhrase() const { return enemyDecoyVerifiedPhrase; }
    float InspectionTime() const { return inspectionTime; }
    const Phrases& DecoyPhrases() const { return decoyPhrases; }

private:
    Ref<SceneObject> inspectionTransform;
    Phrases enemyAttentionDrawPhrase;
    Phrases enemyDecoyVerifiedPhrase;
    float inspectionTime = 0;
    Phrases decoyPhrases; ///< Said when the NPC's own graph invokes the decoy.
    Ref<Npc> npc;

    bool _isDrawAttention = false;
};

} // namespace CodeBase::Ai
