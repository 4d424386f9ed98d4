#include "CodeBase/Ai/Actions/NpcAction.h"
#include "CodeBase/Ai/Points/NpcDecoy.h"
#include "CodeBase/Ai/States.h"
#include "CodeBase/Utility/Log.h"

namespace CodeBase::Ai {
namespace {

/// Runs after the player until they are caught, have hidden, or have been out of sight for `LostDelay` seconds.
/// A player on ground that no path of his reaches he gives up on once he has been that long at the end of his path:
/// he goes back to work, and leaves them be until they come within his reach. His shout stays up as a subtitle for as
/// long as he runs, so that the chase is seen without sound.
class PursuitAction : public NpcAction {
public:
    static void Describe(Type<PursuitAction>& type) {
        type.Base<NpcAction>()
            .Field("SprintSpeed", &PursuitAction::sprintSpeed)
            .Field("WalkSpeed", &PursuitAction::walkSpeed)
            .Field("LostDelay", &PursuitAction::lostDelay)
            .Field("PlayerWasDetected", &PursuitAction::playerWasDetected)
            .Field("IsPlayerDetected", &PursuitAction::isPlayerDetected)
            .Field("IsPlayerCaptured", &PursuitAction::isPlayerCaptured)
            .Field("CurrentState", &PursuitAction::currentState)
            .Field("HidingPlaces", &PursuitAction::hidingPlaces)
            .Field("CurrentHidingPlace", &PursuitAction::currentHidingPlace)
            .Field("CurrentDecoy", &PursuitAction::currentDecoy)
            .Field("CurrentAnomaly", &PursuitAction::currentAnomaly)
            .Field("CurrentWorkPoint", &PursuitAction::currentWorkPoint);
    }
    NodeDescription Description() const override { return {"PursuitAction", "[Npc] pursuit player"}; }

private:
    NodeStatus Begin() override {
        if (*isPlayerCaptured)
            return Success;
        *currentDecoy = nullptr;
        *currentAnomaly = nullptr;
        EndWorkPoint(*currentWorkPoint);
        _shout = npc->PhrasesCollection().RandomSpottedPlayer();
        npc->Say(_shout);
        _nextShoutHold = Time::Now() + ShoutHold / 2;
        npc->Agent().SetSpeed(*sprintSpeed);
        npc->Movement().SetDestination(npc->Detector().PlayerPosition());
        npc->Detector().OnPlayerCaught.Subscribe(this, &PursuitAction::OnPlayerCaught);
        npc->BackgroundMusicService().PlayPursuitMusic();
        *playerWasDetected = true;
        _untilLost = *lostDelay;
        _isChasing = true;
        return Running;
    }

    NodeStatus OnUpdate() override {
        npc->Movement().SetDestination(npc->Detector().PlayerPosition());
        if (*isPlayerCaptured) {
            npc->BackgroundMusicService().PlayMainMusic();
            return Succeed("Success 1");
        }
        const bool isAtADeadEnd = IsAtADeadEnd();
        _untilLost = *isPlayerDetected && !isAtADeadEnd ? *lostDelay : _untilLost - Time::Delta();
        if (!*isPlayerDetected && *hidingPlaces && hidingPlaces->HasOccupied()) {
            *currentHidingPlace = hidingPlaces->GetOccupiedPlace();
            *currentState = State::CheckHidingPlace;
            return Succeed("Success 2");
        }
        if (_untilLost < 0 && isAtADeadEnd)
            return GiveUp();
        if (_untilLost < 0) {
            *currentState = State::PursuitLost;
            npc->BackgroundMusicService().PlaySearchMusic();
            return Succeed("Success 3");
        }
        npc->Movement().IsMoving(); // Switches off the agent of an inactive NPC.
        HoldShout();
        return Running;
    }

    void Finish() override {
        if (!std::exchange(_isChasing, false))
            return;
        npc->Movement().Cleanup();
        npc->Agent().SetSpeed(*walkSpeed);
        npc->Detector().OnPlayerCaught.Unsubscribe(this);
    }

    /// His path ends short of the player, and he has come to within a stride of its end. Along its edge he keeps up
    /// with a player who paces about out of his reach.
    bool IsAtADeadEnd() {
        constexpr float Stride = 1;
        return !npc->Agent().Path().IsComplete() && npc->Agent().RemainingDistance() < Stride;
    }

    void HoldShout() {
        if (!_shout || !npc->LipSync() || Time::Now() < _nextShoutHold)
            return;
        _nextShoutHold = Time::Now() + ShoutHold / 2;
        npc->MessageSystem().ShowMessage(_shout->text, ShoutHold, npc->LipSync()->SpeakerName());
    }

    NodeStatus GiveUp() {
        npc->Detector().GiveUpOnPlayer();
        npc->Say(npc->PhrasesCollection().RandomGiveUpPhrase());
        npc->BackgroundMusicService().PlayMainMusic();
        *currentState = State::Main;
        return Succeed("Out of reach");
    }

    void OnPlayerCaught() {
        npc->BackgroundMusicService().PlayMainMusic();
        *isPlayerCaptured = true;
        ResetStatus();
    }

    static NodeStatus Succeed(std::string_view logLine) {
        Utility::Log::Default.D(logLine);
        return Success;
    }

    Port<float> sprintSpeed;
    Port<float> walkSpeed;
    Port<float> lostDelay;
    Port<bool> playerWasDetected;
    Port<bool> isPlayerDetected;
    Port<bool> isPlayerCaptured;
    Port<State> currentState;
    RefPort<HidingPlacesCollection> hidingPlaces;
    RefPort<HidingPlace> currentHidingPlace;
    RefPort<NpcDecoy> currentDecoy;
    RefPort<Anomaly> currentAnomaly;
    RefPort<NpcPoint> currentWorkPoint;

    static constexpr float ShoutHold = 1;

    const Utility::Phrase* _shout = nullptr;
    double _nextShoutHold = 0;
    float _untilLost = 0;
    bool _isChasing = false;
};

/// Goes to where the player was, then makes three short moves: one towards the player and two at random.
class PursuitLostAction : public NpcAction {
public:
    static void Describe(Type<PursuitLostAction>& type) {
        type.Base<NpcAction>().Field("CurrentWorkPoint", &PursuitLostAction::currentWorkPoint);
    }
    NodeDescription Description() const override { return {"PursuitLost", "[Npc] lost player"}; }

private:
    static constexpr int Probes = 3;
    static constexpr float ProbeDistance = 4;

    NodeStatus Begin() override {
        EndWorkPoint(*currentWorkPoint);
        npc->GetNpcAnimator().StopPlayingGenericClip();
        npc->Movement().Cleanup();
        _probesLeft = Probes;
        _lastKnownPosition = npc->Detector().PlayerPosition();
        return Running;
    }

    NodeStatus OnUpdate() override {
        NpcMovement& movement = npc->Movement();
        if (movement.IsMoving())
            return Running;
        if (const auto position = std::exchange(_lastKnownPosition, std::nullopt)) {
            movement.SetDestination(*position);
            return Running;
        }
        if (_probesLeft == 0) {
            npc->Say(npc->PhrasesCollection().RandomLostPlayer());
            return Success;
        }
        movement.SetDestination(npc->Owner().Position() + ProbeDirection() * ProbeDistance);
        --_probesLeft;
        return Running;
    }

    Vec3 ProbeDirection() {
        if (_probesLeft == Probes)
            return Normalized(ProjectOnPlane(npc->Detector().PlayerPosition() - npc->Owner().Position(), Axis::Up));
        const Vec2 random = Random::InsideUnitCircle();
        return {random.x, 0, random.y};
    }

    RefPort<NpcPoint> currentWorkPoint;

    std::optional<Vec3> _lastKnownPosition;
    int _probesLeft = 0;
};

} // namespace

void RegisterPursuitActions(Runtime& runtime) {
    runtime.Types().Add<PursuitAction, PursuitLostAction>();
}

} // namespace CodeBase::Ai
