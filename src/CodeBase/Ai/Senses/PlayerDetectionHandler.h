#pragma once

#include "CodeBase/Flow/Graph/IGraphContext.h"

namespace CodeBase::Ai {

/// Tells the level of every moment at which an NPC starts to see the player, and of every step of theirs that sends
/// one after them unseen.
class PlayerDetectionHandler : public virtual Flow::IGraphContext {
public:
    void SendDetectionEvent() const { OnPlayerDetected(); }
    void SendHeardEvent() const { OnPlayerHeard(); }

    Event<> OnPlayerDetected;
    Event<> OnPlayerHeard;
};

} // namespace CodeBase::Ai
