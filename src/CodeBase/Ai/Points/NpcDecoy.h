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
    /// Lines at random, none soon again; null when there are none.
    const Phrase* PickAttentionDrawPhrase() const { return _attentionDrawBag.Draw(enemyAttentionDrawPhrase); }
    const Phrase* PickDecoyVerifiedPhrase() const { return _decoyVerifiedBag.Draw(enemyDecoyVerifiedPhrase); }
    float InspectionTime() const { return inspectionTime; }
    const Phrase* PickDecoyPhrase() const { return _decoyBag.Draw(decoyPhrases); }

private:
    Ref<SceneObject> inspectionTransform;
    Phrases enemyAttentionDrawPhrase;
    Phrases enemyDecoyVerifiedPhrase;
    float inspectionTime = 0;
    Phrases decoyPhrases; ///< Said when the NPC's own graph invokes the decoy.
    Ref<Npc> npc;

    bool _isDrawAttention = false;
    mutable Utility::ShuffleBag _attentionDrawBag;
    mutable Utility::ShuffleBag _decoyVerifiedBag;
    mutable Utility::ShuffleBag _decoyBag;
};

} // namespace CodeBase::Ai
