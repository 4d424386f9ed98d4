/*
 * Keeps a list of phrases for each situation beside a shuffle bag that remembers what was drawn
 * from it. A getter passes its list to its own bag, so draws for one situation do not disturb
 * another. The result can go straight to `Npc::Say`, which ignores null.
 */
#pragma once

#include "CodeBase/Utility/CollectionExtensions.h"
#include "CodeBase/Utility/Localization.h"

namespace CodeBase::Ai {

using Utility::Phrase;
using Phrases = std::vector<Phrase>;

/// An NPC's lines by situation, picked at random but none soon again. A pick from an empty list is null.
class NpcPhrasesCollection : public Component {
public:
    static void Describe(Type<NpcPhrasesCollection>& type);

    const Phrase* RandomEndPatrol() const { return _endPatrolBag.Draw(endPatrol); }
    const Phrase* RandomSpottedPlayer() const { return _spottedPlayerBag.Draw(spottedPlayer); }
    const Phrase* RandomLostPlayer() const { return _lostPlayerBag.Draw(lostPlayer); }
    const Phrase* RandomStartPatrolTogether() const { return _startPatrolTogetherBag.Draw(startPatrolTogether); }
    const Phrase* RandomCapturePhrase() const { return _capturePhrasesBag.Draw(capturePhrases); }
    const Phrase* RandomStunnedPhrase() const { return _stunnedPhrasesBag.Draw(stunnedPhrases); }
    const Phrase* RandomNoisePhrase() const { return _noisePhrasesBag.Draw(noisePhrases); }
    const Phrase* RandomGiveUpPhrase() const { return _giveUpPhrasesBag.Draw(giveUpPhrases); }

private:
    // A new situation needs four things: a list here, a bag below, a getter, and a `Field` line in
    // `Describe`, without which the list stays empty.
    Phrases endPatrol;
    Phrases spottedPlayer;
    Phrases lostPlayer;
    Phrases startPatrolTogether;
    Phrases capturePhrases;
    Phrases stunnedPhrases;
    Phrases noisePhrases;
    Phrases giveUpPhrases;
    // Mutable because a draw changes the bag, while the getters are const for their callers.
    mutable Utility::ShuffleBag _endPatrolBag;
    mutable Utility::ShuffleBag _spottedPlayerBag;
    mutable Utility::ShuffleBag _lostPlayerBag;
    mutable Utility::ShuffleBag _startPatrolTogetherBag;
    mutable Utility::ShuffleBag _capturePhrasesBag;
    mutable Utility::ShuffleBag _stunnedPhrasesBag;
    mutable Utility::ShuffleBag _noisePhrasesBag;
    mutable Utility::ShuffleBag _giveUpPhrasesBag;
};

} // namespace CodeBase::Ai
