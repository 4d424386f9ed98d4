/*
 * Gives each registered NPC its services and difficulty in the constructor, so that all are ready
 * before `Construct` switches them on. Ticks that come earlier do nothing, as an NPC starts
 * switched off.
 */
#include "CodeBase/Ai/NpcHandler.h"

namespace CodeBase::Ai {

NpcHandler::NpcHandler(Flow::ComponentsRegistry& registry, Settings::IDifficultyService& difficulty,
                       Player::IPlayerLocomotion& player, Messages::IMessageSystem& messageSystem,
                       Environment::IBackgroundMusicService& music, NoiseSystem::INoiseEventsSystem& noiseEvents,
                       PlayerDetectionHandler& detectionHandler)
    : _npcs(registry.Get<Npc>()) {
    // One NPC in the list counts as single and gets no joint patrol; with two, the difficulty
    // decides.
    for (const auto& npc : _npcs)
        npc->Initialize(player, difficulty.SelectedDifficulty(), messageSystem, music, detectionHandler, noiseEvents,
                        _npcs.size() == 1);
}

void NpcHandler::Tick(float deltaTime) {
    for (const auto& npc : _npcs)
        npc->Tick(deltaTime);
}

void NpcHandler::SetActiveNpc(bool active) {
    for (const auto& npc : _npcs) {
        if (active)
            npc->EnableAgent();
        else
            npc->DisableAgent();
    }
}

} // namespace CodeBase::Ai
