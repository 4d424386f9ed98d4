#pragma once

#include "CodeBase/Ai/NpcMovement.h"
#include "CodeBase/Ai/NpcPhrasesCollection.h"
#include "CodeBase/Ai/Points/HidingPlace.h"
#include "CodeBase/Ai/Senses/AnomalyDetectors.h"
#include "CodeBase/Ai/Senses/HearingSensor.h"
#include "CodeBase/Ai/Senses/PlayerDetector.h"
#include "CodeBase/Environment/BackgroundMusicService.h"
#include "CodeBase/Messages/LipSyncComponent.h"
#include "CodeBase/Messages/MessageSystem.h"
#include "Engine/Behaviour/BehaviourAgent.h"

namespace CodeBase::Ai {

class NpcDecoy;
class NpcDistraction;

/// The player's opponent. Its decisions are a behaviour graph, with which it shares only the blackboard.
class Npc : public Flow::AutoRegisterBehaviour {
public:
    // The variables that its graph must declare.
    static constexpr std::string_view NpcReactToPlayer = "NpcReactToPlayer";
    static constexpr std::string_view NpcRespondToTrigger = "NpcRespondToTrigger";
    static constexpr std::string_view WalkSpeed = "WalkSpeed";
    static constexpr std::string_view SprintSpeed = "SprintSpeed";
    static constexpr std::string_view PatrolTime = "PatrolTime";
    static constexpr std::string_view HasTogetherPatrol = "HasTogetherPatrol";
    static constexpr std::string_view StunTime = "StunTime";
    static constexpr std::string_view ReactionTime = "ReactionTime";
    static constexpr std::string_view CurrentDecoy = "CurrentDecoy";
    static constexpr std::string_view CurrentDistract = "CurrentDistract";
    static constexpr std::string_view CurrentAnomaly = "CurrentAnomaly";
    static constexpr std::string_view CurrentHidingPlace = "CurrentHidingPlace";
    static constexpr std::string_view CurrentTrigger = "CurrentTrigger";
    static constexpr std::string_view CurrentPoint = "CurrentPoint";
    static constexpr std::string_view IsPlayerDetected = "IsPlayerDetected";
    static constexpr std::string_view IsPlayerCaptured = "IsPlayerCaptured";
    static constexpr std::string_view PlayerWasDetected = "PlayerWasDetected";
    static constexpr std::string_view CurrentState = "CurrentState";
    /// Whether his next work is at the main point of his list, rather than at a random one.
    static constexpr std::string_view MainPointTurn = "MainPointTurn";
    // And those that are left to the graph.
    static constexpr std::string_view VantorMainMode = "Mode";
    static constexpr std::string_view PassiveState = "PassiveState";
    static constexpr std::string_view ActiveState = "ActiveState";

    static void Describe(Type<Npc>& type);

    void Initialize(Player::IPlayerLocomotion& player, const Settings::DifficultyConfig& difficulty,
                    Messages::IMessageSystem& messageSystem, Environment::IBackgroundMusicService& music,
                    PlayerDetectionHandler& detectionHandler, NoiseSystem::INoiseEventsSystem& noiseEvents,
                    bool isSingle);
    virtual void SetDifficultyConfig(const Settings::DifficultyConfig& difficulty, bool isSingle);
    void SetPlayer(const Ref<Player::IPlayerLocomotion>& player);

    void EnableAgent() { SetAgentActive(true); }
    /// Freezes the graph and the walk where they stand. The senses go on working.
    void DisableAgent() { SetAgentActive(false); }
    bool IsAgentEnabled() const { return _isAgentEnabled; }
    void Tick(float deltaTime);

    void ResetPosition();
    /// Makes it forget the player and begin its graph again.
    virtual void ResetNpc();

    void DrawDecoyAttention(NpcDecoy& decoy);
    void Distract(NpcDistraction& distraction);
    void SetStunned(bool stunned) { playerDetector->SetStunned(stunned); }
    /// Turns it on the spot.
    void FacePlayer();
    void ClipEnded();
    /// Says nothing for a null phrase.
    void Say(const Phrase* phrase) const;

    NpcAnimator& GetNpcAnimator() const { return *npcAnimator; }
    NpcMovement& Movement() const { return *npcMovement; }
    NpcPhrasesCollection& PhrasesCollection() const { return *phrasesCollection; }
    PlayerDetector& Detector() const { return *playerDetector; }
    NavMeshAgent& Agent() const { return *agent; }
    const Ref<Messages::LipSyncComponent>& LipSync() const { return lipSyncComponent; }
    BehaviourAgent& GraphAgent() const { return *graphAgent; }
    SceneObject& GrabCamera() const { return *grabCamera; }
    float StartDelay() const { return startDelay; }
    /// A random one; empty when there is none.
    Ref<AnimationClip> GrabAnimation() const;

    Player::IPlayerLocomotion& PlayerTransform() const { return *_player; }
    Messages::IMessageSystem& MessageSystem() const { return *_messageSystem; }
    Environment::IBackgroundMusicService& BackgroundMusicService() const { return *_music; }

private:
    void OnCreate() override;
    void SetAgentActive(bool active);

    Ref<NavMeshAgent> agent;
    Ref<NpcAnimator> npcAnimator;
    Ref<NpcPhrasesCollection> phrasesCollection;
    RefList<AnimationClip> grabAnimations;
    Ref<Messages::LipSyncComponent> lipSyncComponent;
    Ref<NpcMovement> npcMovement;
    Ref<PlayerDetector> playerDetector;
    Ref<AnomalyDetector> anomalyDetector;
    Ref<AnomalySourceDetector> anomalySourceDetector;
    Ref<BehaviourAgent> graphAgent;
    Ref<SceneObject> grabCamera;
    float startDelay = 0; ///< Of the first line that it says on its way to work.
    Ref<HidingPlacesCollection> hidingPlacesCollection;
    Ref<VisionSensor> visionSensor;
    Ref<HearingSensor> hearingSensor;

    Vec3 _startPosition;
    Quat _startRotation;
    bool _isAgentEnabled = false;
    Ref<Player::IPlayerLocomotion> _player;
    Ref<Messages::IMessageSystem> _messageSystem;
    Ref<Environment::IBackgroundMusicService> _music;
};

class VantorNpc : public Npc {};

} // namespace CodeBase::Ai
