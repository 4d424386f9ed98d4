#pragma once

#include "CodeBase/Ai/Npc.h"
#include "CodeBase/Flow/LifeCycle.h"

namespace CodeBase::Ai {

/// Owns the NPCs that the level starts with: sets them up for the difficulty, ticks them and switches them.
class NpcHandler : public Flow::Constructed, public virtual Flow::ITick {
public:
    NpcHandler(Flow::ComponentsRegistry& registry, Settings::IDifficultyService& difficulty,
               Player::IPlayerLocomotion& player, Messages::IMessageSystem& messageSystem,
               Environment::IBackgroundMusicService& music, NoiseSystem::INoiseEventsSystem& noiseEvents,
               PlayerDetectionHandler& detectionHandler);

    void Construct() override { SetActiveNpc(true); }
    void Tick(float deltaTime) override;
    void SetActiveNpc(bool active);

private:
    RefList<Npc> _npcs;
};

} // namespace CodeBase::Ai
