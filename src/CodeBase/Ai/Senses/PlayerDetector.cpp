#include "CodeBase/Ai/Senses/PlayerDetector.h"

#include "CodeBase/Ai/Npc.h"

namespace CodeBase::Ai {

void PlayerDetector::Describe(Type<PlayerDetector>& type) {
    type.Base<Component>()
        .Field("npc", &PlayerDetector::npc)
        .Field("visionSensor", &PlayerDetector::visionSensor)
        .Field("catchDistance", &PlayerDetector::catchDistance);
}

void PlayerDetector::Initialize(const Settings::DifficultyConfig& difficulty, Player::IPlayerLocomotion& player,
                                PlayerDetectionHandler& handler) {
    _reactsToPlayer = difficulty.NpcReactToPlayer();
    _player = player;
    _handler = handler;
    visionSensor->OnTargetSpotted.Subscribe(this, &PlayerDetector::OnTargetSpotted);
    visionSensor->OnTargetLost.Subscribe(this, &PlayerDetector::OnTargetLost);
}

void PlayerDetector::OnTargetSpotted(SceneObject& target) {
    if (target.Tag() != PlayerTag || !_reactsToPlayer || _isPlayerSpotted)
        return;
    // A player whom he has given up on comes into view unremarked, however often they step in and out of it.
    if (!_isPlayerOutOfReach)
        _handler->SendDetectionEvent();
    _isPlayerSpotted = true;
}

void PlayerDetector::OnTargetLost(SceneObject& target) {
    if (target.Tag() == PlayerTag)
        _isPlayerSpotted = false;
}

void PlayerDetector::OnUpdate() {
    if (Time::Now() < _nextPathCheck)
        return;
    if (_isPlayerOutOfReach) {
        // From where he stands, which need not be on his agent's path: he may be sitting at his work.
        _nextPathCheck = Time::Now() + PathCheckInterval;
        _isPlayerOutOfReach = !NavMesh::CalculatePath(npc->Owner().Position(), PlayerPosition()).IsComplete();
        if (!_isPlayerOutOfReach && _isPlayerSpotted)
            _handler->SendDetectionEvent(); // In view as they come within his reach: now he has spotted them.
        return;
    }
    if (!_isPlayerSpotted || _isPlayerCaught || !_isActive)
        return;
    _nextPathCheck = Time::Now() + PathCheckInterval;
    if (!npc->Agent().IsOnNavMesh())
        return;
    const NavMeshPath path = npc->Agent().CalculatePath(PlayerPosition());
    if (path.IsComplete() && path.Length() <= catchDistance)
        Catch();
}

void PlayerDetector::OnTriggerEnter(Collider& other) {
    if (other.Owner().Tag() == PlayerTag)
        Catch();
}

void PlayerDetector::Catch() {
    if (!_reactsToPlayer || _isStunned)
        return;
    if (!_isPlayerCaught)
        npc->FacePlayer(); // The grab is filmed from in front, and that may be a wall when it is touched from behind.
    _isPlayerCaught = true;
    OnPlayerCaught(*npc);
}

} // namespace CodeBase::Ai
