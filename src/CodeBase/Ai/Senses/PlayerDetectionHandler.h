#pragma once

#include "CodeBase/Flow/Graph/IGraphContext.h"

namespace CodeBase::Ai {

/// Tells the level of every moment at which an NPC starts to see the player.
class PlayerDetectionHandler : public virtual Flow::IGraphContext {
public:
    void SendDetectionEvent() const { OnPlayerDetected(); }

    Event<> OnPlayerDetected;
};

} // namespace CodeBase::Ai
