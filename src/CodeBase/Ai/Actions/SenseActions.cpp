/*
 * Turns what the detectors have picked up into node results and port values, and applies the
 * immediate reactions. No node here keeps running: each gives its result in the update in which it
 * starts. Several nodes reset a detector after reading it, so that one event is handled once; the
 * order of reading and resetting therefore matters. The stun is split over two nodes, one to set
 * the flag and one to clear it.
 */
#include "CodeBase/Ai/Actions/NpcAction.h"
#include "CodeBase/Ai/States.h"

namespace CodeBase::Ai {
namespace {

class DetectPlayerAction : public ActionNode {
public:
    static void Describe(Type<DetectPlayerAction>& type) {
        type.Field("PlayerDetector", &DetectPlayerAction::playerDetector)
            .Field("IsPlayerDetected", &DetectPlayerAction::isPlayerDetected);
    }
    NodeDescription Description() const override {
        return {"DetectPlayerAction", "Check if [PlayerDetector] has a target"};
    }

private:
    /// A player whom the NPC has given up on, out of its reach, goes unheeded until they come within it.
    NodeStatus OnUpdate() override {
        *isPlayerDetected =
            *playerDetector && playerDetector->IsPlayerSpotted() && !playerDetector->IsPlayerOutOfReach();
        // The port is written on both outcomes, so its readers do not keep seeing true once the
        // player is out of sight. A missing detector counts as no player.
        return SuccessIf(*isPlayerDetected);
    }

    RefPort<PlayerDetector> playerDetector;
    Port<bool> isPlayerDetected;
};

class CheckAnomalyDetectorAction : public ActionNode {
public:
    static void Describe(Type<CheckAnomalyDetectorAction>& type) {
        type.Field("AnomalyDetector", &CheckAnomalyDetectorAction::anomalyDetector)
            .Field("Anomaly", &CheckAnomalyDetectorAction::anomaly);
    }
    NodeDescription Description() const override {
        return {"Check AnomalyDetector", "Check if [AnomalyDetector] has [Anomaly]"};
    }

private:
    // A missing detector or one without an anomaly empties the port, so an anomaly found earlier
    // does not linger there.
    NodeStatus OnUpdate() override {
        *anomaly = *anomalyDetector ? anomalyDetector->GetAnomaly() : nullptr;
        return SuccessIf(static_cast<bool>(*anomaly));
    }

    RefPort<AnomalyDetector> anomalyDetector;
    RefPort<Anomaly> anomaly;
};

class CheckAnomalySourceAction : public NpcAction {
public:
    static void Describe(Type<CheckAnomalySourceAction>& type) {
        type.Base<NpcAction>()
            .Field("TriggerDetector", &CheckAnomalySourceAction::triggerDetector)
            .Field("Trigger", &CheckAnomalySourceAction::trigger)
            .Field("Mode", &CheckAnomalySourceAction::mode);
    }
    NodeDescription Description() const override {
        return {"Check AnomalySource", "Check if [AnomalySource] has [Trigger]"};
    }

private:
    // Fails in two ways that differ for readers of the port: without a detector the port is
    // emptied, but with a detector that holds no trigger it keeps its former value.
    NodeStatus Begin() override {
        if (!*triggerDetector)
            *trigger = nullptr;
        if (!*triggerDetector || !triggerDetector->Trigger())
            return Failure;
        *trigger = triggerDetector->Trigger();
        npc->Say(trigger->PickEnemyPhrase());
        // Comes last, after the trigger has been stored in the port, so that the phrase and later
        // nodes do not depend on what the detector still holds.
        triggerDetector->ResetDetector();
        return Success;
    }

    RefPort<AnomalySourceDetector> triggerDetector;
    RefPort<AnomalySource> trigger;
    Port<VantorMode> mode;
};

class CheckIfHearingSensorHasATargetAction : public ActionNode {
public:
    static void Describe(Type<CheckIfHearingSensorHasATargetAction>& type) {
        type.Field("HearingSensor", &CheckIfHearingSensorHasATargetAction::hearingSensor);
    }
    NodeDescription Description() const override {
        return {"Check if HearingSensor has a target", "Check if [HearingSensor] has a target"};
    }

private:
    // Only looks at the noise and leaves it in the sensor, so that `HandleNoiseAction` can still
    // read it afterwards.
    NodeStatus OnUpdate() override { return SuccessIf(*hearingSensor && hearingSensor->NoisePosition()); }

    RefPort<HearingSensor> hearingSensor;
};

class HandleNoiseAction : public NpcAction {
public:
    static void Describe(Type<HandleNoiseAction>& type) {
        type.Base<NpcAction>()
            .Field("HearingSensor", &HandleNoiseAction::hearingSensor)
            .Field("MovePoint", &HandleNoiseAction::movePoint)
            .Field("CurrentState", &HandleNoiseAction::currentState)
            .Field("CurrentWorkPoint", &HandleNoiseAction::currentWorkPoint);
    }
    NodeDescription Description() const override { return {"Handle Noise", "Handle noise from [HearingSensor]"}; }

private:
    bool HasWhatItNeeds() override { return static_cast<bool>(*hearingSensor); }

    // Sorts noises into two kinds. A footstep of the player sets the state to `Pursuit` and
    // returns `Interrupted`, with the move point untouched; another noise gets a phrase, has its
    // source written to the move point and returns `Success`.
    NodeStatus Begin() override {
        const Ref<SceneObject> source = hearingSensor->NoisePosition();
        const bool isFootstep = hearingSensor->GetNoiseType() == NoiseSystem::NoiseType::Player;
        // The source and the type have to be read before this. The reset also precedes the early
        // return below, so that an ignored footstep is used up and not met again on the next
        // check.
        hearingSensor->ResetNoise();
        if (isFootstep && npc->Detector().IsPlayerOutOfReach())
            return Failure; // He has given up on that player, and goes on with what he was doing.
        // Placed after that return, because an NPC that ignores the footstep has to keep its work
        // point.
        EndWorkPoint(*currentWorkPoint);
        if (isFootstep) {
            npc->Detector().HearPlayer();
            *currentState = State::Pursuit;
            return Interrupted;
        }
        npc->Say(npc->PhrasesCollection().RandomNoisePhrase());
        *movePoint = source;
        return Success;
    }

    RefPort<HearingSensor> hearingSensor;
    RefPort<SceneObject> movePoint;
    Port<State> currentState;
    RefPort<NpcPoint> currentWorkPoint;
};

class CheckIfNpcWasShotAction : public NpcAction {
public:
    static void Describe(Type<CheckIfNpcWasShotAction>& type) {
        type.Base<NpcAction>().Field("NpcProjectileDetector", &CheckIfNpcWasShotAction::npcProjectileDetector);
    }
    NodeDescription Description() const override {
        return {"Check if Npc was shot", "Use a [NpcProjectileDetector] to verify that the [Npc] was shot"};
    }

private:
    bool HasWhatItNeeds() override { return static_cast<bool>(*npcProjectileDetector); }

    NodeStatus Begin() override {
        // Read before the reset, which would otherwise wipe the answer. As the reset follows on
        // both outcomes, a shot that has been reported once is not reported again by the next
        // check.
        const bool wasShot = npcProjectileDetector->IsShot();
        npcProjectileDetector->ResetState();
        return SuccessIf(wasShot);
    }

    RefPort<NpcProjectileDetector> npcProjectileDetector;
};

class HandleStunnedStateAction : public NpcAction {
public:
    NodeDescription Description() const override { return {"HandleStunnedState", "handls [Npc] stunned"}; }

private:
    // Success means that the stun has begun, not that it is over. The flag stays set until
    // `HandleNpcEndStunAction` runs, and the time between the two is up to the graph.
    NodeStatus Begin() override {
        npc->SetStunned(true);
        // The clip and the movement are both stopped, since the NPC may be struck while it works
        // or while it walks.
        npc->GetNpcAnimator().StopPlayingGenericClip();
        npc->Movement().Cleanup();
        npc->Say(npc->PhrasesCollection().RandomStunnedPhrase());
        return Success;
    }
};

class HandleNpcEndStunAction : public NpcAction {
public:
    NodeDescription Description() const override { return {"Handle Npc end stun", "End [Npc] stun"}; }

private:
    NodeStatus Begin() override {
        npc->SetStunned(false);
        return Success;
    }
};

} // namespace

void RegisterSenseActions(Runtime& runtime) {
    runtime.Types()
        .Add<DetectPlayerAction, CheckAnomalyDetectorAction, CheckAnomalySourceAction,
             CheckIfHearingSensorHasATargetAction, HandleNoiseAction, CheckIfNpcWasShotAction, HandleStunnedStateAction,
             HandleNpcEndStunAction>();
}

} // namespace CodeBase::Ai
