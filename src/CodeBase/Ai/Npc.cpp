/*
 * Joins an NPC's body and senses to its behaviour graph: this code writes settings, targets and
 * flags to the blackboard, and the graph decides what to do about them. `Initialize` comes first,
 * since it supplies the player, the messages and the music that later calls dereference. After
 * that `Tick` runs the graph and the animator, but only while the agent is switched on.
 * `ResetPosition` and `ResetNpc` are separate: the first restores where he stands, the second what
 * he knows.
 */
#include "CodeBase/Ai/Npc.h"

#include "CodeBase/Ai/Points/NpcDecoy.h"
#include "CodeBase/Ai/States.h"

namespace CodeBase::Ai {

void Npc::Describe(Type<Npc>& type) {
    type.Base<AutoRegisterBehaviour>()
        .Field("agent", &Npc::agent)
        .Field("npcAnimator", &Npc::npcAnimator)
        .Field("phrasesCollection", &Npc::phrasesCollection)
        .Field("grabAnimations", &Npc::grabAnimations)
        .Field("lipSyncComponent", &Npc::lipSyncComponent)
        .Field("npcMovement", &Npc::npcMovement)
        .Field("playerDetector", &Npc::playerDetector)
        .Field("anomalyDetector", &Npc::anomalyDetector)
        .Field("anomalySourceDetector", &Npc::anomalySourceDetector)
        .Field("graphAgent", &Npc::graphAgent)
        .Field("grabCamera", &Npc::grabCamera)
        .Field("startDelay", &Npc::startDelay)
        .Field("hidingPlacesCollection", &Npc::hidingPlacesCollection)
        .Field("visionSensor", &Npc::visionSensor)
        .Field("hearingSensor", &Npc::hearingSensor);
}

void Npc::OnCreate() {
    // Taken before anything can move him, as `ResetPosition` brings him back here.
    _startPosition = Owner().Position();
    _startRotation = Owner().Rotation();
    graphAgent->SetEnabled(false); // `Tick` advances it.
    // Hung from the head bone, the camera follows the head through whatever the animator plays.
    grabCamera->SetParent(npcAnimator->GetBone(HumanBone::Head).Get());
    npcAnimator->OnClipEnded.Subscribe(this, &Npc::ClipEnded);
}

void Npc::Initialize(Player::IPlayerLocomotion& player, const Settings::DifficultyConfig& difficulty,
                     Messages::IMessageSystem& messageSystem, Environment::IBackgroundMusicService& music,
                     PlayerDetectionHandler& detectionHandler, NoiseSystem::INoiseEventsSystem& noiseEvents,
                     bool isSingle) {
    SetDifficultyConfig(difficulty, isSingle);
    SetPlayer(player);
    _messageSystem = messageSystem;
    _music = music;
    playerDetector->Initialize(difficulty, player, detectionHandler);
    hearingSensor->Init(noiseEvents, difficulty.HearingRadius());
}

// The player detector and the hearing radius take their difficulty in `Initialize`, not here.
void Npc::SetDifficultyConfig(const Settings::DifficultyConfig& difficulty, bool isSingle) {
    anomalyDetector->SetDifficulty(difficulty);
    anomalySourceDetector->SetDifficulty(difficulty);
    visionSensor->SetDifficulty(difficulty);
    agent->SetSpeed(difficulty.NpcWalkSpeed());
    graphAgent->SetValue(NpcReactToPlayer, difficulty.NpcReactToPlayer());
    graphAgent->SetValue(NpcRespondToTrigger, difficulty.NpcReactToDecoy());
    graphAgent->SetValue(WalkSpeed, difficulty.NpcWalkSpeed());
    graphAgent->SetValue(SprintSpeed, difficulty.NpcSprintSpeed());
    graphAgent->SetValue(PatrolTime, difficulty.PatrolTime());
    // A joint patrol needs a partner, so an NPC who is alone gets false even where the difficulty
    // allows it.
    graphAgent->SetValue(HasTogetherPatrol, difficulty.HasTogetherPatrol() && !isSingle);
    graphAgent->SetValue(StunTime, difficulty.StunTime());
    graphAgent->SetValue(ReactionTime, difficulty.NpcReactionTime());
}

void Npc::SetPlayer(const Ref<Player::IPlayerLocomotion>& player) {
    // A null player leaves the former one in place.
    if (player)
        _player = player;
}

void Npc::SetAgentActive(bool active) {
    // `NpcMovement::Cleanup` leaves the agent disabled, and then there is no walk to halt or
    // resume.
    if (agent->IsEnabled())
        agent->SetStopped(!active);
    npcAnimator->SetActive(active);
    playerDetector->SetActive(active);
    _isAgentEnabled = active;
}

void Npc::Tick(float deltaTime) {
    if (!_isAgentEnabled)
        return;
    // The graph goes first, so that the animator follows the agent as this frame's decisions left
    // it.
    graphAgent->Update();
    npcAnimator->Tick(deltaTime);
}

void Npc::ResetPosition() {
    // The agent keeps a position of its own, which does not follow the object. Moved with the
    // agent still on, he could be drawn back towards the old place by `CatchUp`.
    agent->SetEnabled(false);
    Owner().SetPositionAndRotation(_startPosition, _startRotation);
    agent->SetEnabled(true);
}

void Npc::ResetNpc() {
    _music->PlayMainMusic();
    hidingPlacesCollection->ResetPlaces();
    // Stopped before its variables are wiped, so that no running node acts on a half-cleared
    // blackboard.
    graphAgent->End();
    playerDetector->ResetDetector();
    npcAnimator->ResetLocomotion();

    graphAgent->SetValue(CurrentDistract, Ref<NpcDistraction>());
    graphAgent->SetValue(CurrentAnomaly, Ref<Anomaly>());
    graphAgent->SetValue(CurrentHidingPlace, Ref<HidingPlace>());
    graphAgent->SetValue(CurrentDecoy, Ref<NpcDecoy>());
    graphAgent->SetValue(CurrentTrigger, Ref<AnomalySource>());
    for (const std::string_view flag : {IsPlayerDetected, IsPlayerCaptured, PlayerWasDetected})
        graphAgent->SetValue(flag, false);
    // He forgets the open doors and lids that he noticed before the catch, or his detectors would hand them straight
    // back and he would set off at once to shut a door, past the room where the player has just been put back.
    anomalyDetector->ResetAnomalyDetector();
    anomalySourceDetector->ResetDetector();
    // Back to his main point first, wherever he was caught: a random one would send him through the house just as
    // the player sets out again.
    graphAgent->SetValue(MainPointTurn, true);
    // Set on both sides of `Restart`: before it, so that the graph's first nodes already read
    // `Main`, and after it, so that `Main` stands whatever they wrote.
    graphAgent->SetValue(CurrentState, State::Main);
    graphAgent->Restart();
    graphAgent->SetValue(CurrentState, State::Main);
}

// Only leaves the decoy on the blackboard, for the graph to take up. A second decoy replaces the
// first.
void Npc::DrawDecoyAttention(NpcDecoy& decoy) {
    graphAgent->SetValue(CurrentDecoy, Ref(&decoy));
}

void Npc::Distract(NpcDistraction& distraction) {
    graphAgent->SetValue(CurrentDistract, Ref(&distraction));
}

void Npc::FacePlayer() {
    const Vec3 toPlayer = _player->CharacterTransform().Position() - Owner().Position();
    // Height is dropped so that he turns without leaning: a player at (3, 2, 4) from him gives the
    // direction (3, 0, 4).
    Owner().SetRotation(LookRotation(ProjectOnPlane(toPlayer, Axis::Up)));
}

// Runs when a one-off clip is stopped or replaced, so sending him elsewhere in the middle of a
// clip also ends his work at the current point.
void Npc::ClipEnded() {
    EndWorkPoint(graphAgent->Value<Ref<NpcPoint>>(CurrentPoint));
}

void Npc::Say(const Phrase* phrase) const {
    if (phrase)
        _messageSystem->ShowMessage(*phrase, lipSyncComponent);
}

Ref<AnimationClip> Npc::GrabAnimation() const {
    const auto* clip = Utility::RandomItem(grabAnimations);
    return clip ? *clip : nullptr;
}

} // namespace CodeBase::Ai
