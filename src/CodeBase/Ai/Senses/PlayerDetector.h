#pragma once

#include "CodeBase/Ai/Senses/PlayerDetectionHandler.h"
#include "CodeBase/Ai/Senses/VisionSensor.h"
#include "CodeBase/Player/PlayerInterfaces.h"
#include "Engine/Physics/Contacts.h"

namespace CodeBase::Ai {

class Npc;

inline constexpr std::string_view PlayerTag = "Player";

/// Knows whether its NPC sees the player, and catches a player who is seen within a short walk or touches its trigger.
class PlayerDetector : public Component, public virtual ITriggerListener {
public:
    static constexpr float PathCheckInterval = 0.2f;

    static void Describe(Type<PlayerDetector>& type);

    void Initialize(const Settings::DifficultyConfig& difficulty, Player::IPlayerLocomotion& player,
                    PlayerDetectionHandler& handler);
    void SetActive(bool active) { _isActive = active; }
    void SetStunned(bool stunned) { _isStunned = stunned; }
    void ResetDetector() { _isPlayerSpotted = _isPlayerCaught = _isPlayerOutOfReach = false; }
    /// Does nothing while the NPC is stunned, or on a difficulty where it ignores the player.
    void Catch();
    /// Remembers that no path of the NPC's leads to the player, until one does. Meanwhile a sighting of them is no
    /// news to the level: it hears of the player again once they come within reach in view.
    void GiveUpOnPlayer() { _isPlayerOutOfReach = true; }
    /// Tells the level that the NPC has heard the player's step and comes for them.
    void HearPlayer() const { _handler->SendHeardEvent(); }

    bool IsPlayerSpotted() const { return _isPlayerSpotted; }
    bool IsPlayerCaught() const { return _isPlayerCaught; }
    bool IsPlayerOutOfReach() const { return _isPlayerOutOfReach; }
    Vec3 PlayerPosition() const { return _player->PlayerPivotPosition(); }

    Event<Npc&> OnPlayerCaught;

private:
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTargetSpotted(SceneObject& target);
    void OnTargetLost(SceneObject& target);

    Ref<Npc> npc;
    Ref<VisionSensor> visionSensor;
    float catchDistance = 2;

    Ref<Player::IPlayerLocomotion> _player;
    Ref<PlayerDetectionHandler> _handler;
    double _nextPathCheck = 0;
    bool _reactsToPlayer = false;
    bool _isActive = false;
    bool _isStunned = false;
    bool _isPlayerSpotted = false;
    bool _isPlayerCaught = false;
    bool _isPlayerOutOfReach = false;
};

} // namespace CodeBase::Ai
