/*
 * Binds the phrase lists to the names by which data fills them. The shuffle bags stay out, since
 * they only track draws made during play.
 */
#include "CodeBase/Ai/NpcPhrasesCollection.h"

namespace CodeBase::Ai {

void NpcPhrasesCollection::Describe(Type<NpcPhrasesCollection>& type) {
    // Data finds a list by its string, so a renamed one needs its old name kept, as `NpcDecoy`
    // does with `FormerlyNamed`.
    type.Base<Component>()
        .Field("endPatrol", &NpcPhrasesCollection::endPatrol)
        .Field("spottedPlayer", &NpcPhrasesCollection::spottedPlayer)
        .Field("lostPlayer", &NpcPhrasesCollection::lostPlayer)
        .Field("startPatrolTogether", &NpcPhrasesCollection::startPatrolTogether)
        .Field("capturePhrases", &NpcPhrasesCollection::capturePhrases)
        .Field("stunnedPhrases", &NpcPhrasesCollection::stunnedPhrases)
        .Field("noisePhrases", &NpcPhrasesCollection::noisePhrases)
        .Field("giveUpPhrases", &NpcPhrasesCollection::giveUpPhrases);
}

} // namespace CodeBase::Ai
