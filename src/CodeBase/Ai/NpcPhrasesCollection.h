#pragma once

#include "CodeBase/Utility/CollectionExtensions.h"
#include "CodeBase/Utility/Localization.h"

namespace CodeBase::Ai {

using Utility::Phrase;
using Phrases = std::vector<Phrase>;

/// An NPC's lines by situation. A pick from an empty list is null.
class NpcPhrasesCollection : public Component {
public:
    static void Describe(Type<NpcPhrasesCollection>& type);

    const Phrase* RandomEndPatrol() const { return Utility::RandomItem(endPatrol); }
    const Phrase* RandomSpottedPlayer() const { return Utility::RandomItem(spottedPlayer); }
    const Phrase* RandomLostPlayer() const { return Utility::RandomItem(lostPlayer); }
    const Phrase* RandomStartPatrolTogether() const { return Utility::RandomItem(startPatrolTogether); }
    const Phrase* RandomCapturePhrase() const { return Utility::RandomItem(capturePhrases); }
    const Phrase* RandomStunnedPhrase() const { return Utility::RandomItem(stunnedPhrases); }
    const Phrase* RandomNoisePhrase() const { return Utility::RandomItem(noisePhrases); }
    const Phrase* RandomGiveUpPhrase() const { return Utility::RandomItem(giveUpPhrases); }

private:
    Phrases endPatrol;
    Phrases spottedPlayer;
    Phrases lostPlayer;
    Phrases startPatrolTogether;
    Phrases capturePhrases;
    Phrases stunnedPhrases;
    Phrases noisePhrases;
    Phrases giveUpPhrases;
};

} // namespace CodeBase::Ai
