/*
 * Supplies graph nodes for walking to a target, choosing patrol points, reacting to decoys and
 * checking hiding places. The nodes never call one another but pass results through ports, so one
 * that writes a destination has to run before the node that walks there. Those based on
 * `NpcAction` start their work in `Begin`, the others do it in `OnUpdate`. The walk, the decoy
 * inspection and the wait for the player to leave a hiding place can last over several updates;
 * the others finish at once.
 */
#include "CodeBase/Ai/Actions/NpcAction.h"
#include "CodeBase/Ai/Points/NpcDecoy.h"

namespace CodeBase::Ai {
namespace {

// Does the walking itself, despite its name. It ends as soon as the movement reports a stop and
// does not compare positions, so its success alone does not prove that the NPC stands at the
// destination.
class WaitUntilNpcMovesAction : public NpcAction {
public:
    static void Describe(Type<WaitUntilNpcMovesAction>& type) {
        type.Base<NpcAction>().Field("DestinationPoint", &WaitUntilNpcMovesAction::destinationPoint);
    }
    NodeDescription Description() const override {
        return {"Wait until npc moves", "Wait until [Npc] reaches the [destinationPoint]"};
    }

private:
    bool HasWhatItNeeds() override { return static_cast<bool>(*destinationPoint); }

    NodeStatus Begin() override {
        // What an earlier move left behind is cleared before the new destination is set. The
        // position is read once, so a destination that moves later is not followed.
        npc->Movement().Cleanup();
        npc->Movement().SetDestination(destinationPoint->Position());
        return Running;
    }

    NodeStatus OnUpdate() override { return RunWhile(npc->Movement().IsMoving()); }
    // Reached through `OnEnd`, so a walk that is cut short is cleared as well as one that has
    // ended by itself.
    void Finish() override { npc->Movement().Cleanup(); }

    RefPort<SceneObject> destinationPoint;
};

class SetNewPatrolPointAction : public ActionNode {
public:
    static void Describe(Type<SetNewPatrolPointAction>& type) {
        type.Field("DestinationPoint", &SetNewPatrolPointAction::destinationPoint)
            .Field("PatrolWaypoints", &SetNewPatrolPointAction::patrolWaypoints);
    }
    NodeDescription Description() const override {
        return {"Set new patrolPoint", "Set [destinationPoint] from [patrolWaypoints]"};
    }

private:
    // The draw takes no account of the current destination, so the same waypoint can come up twice
    // in a row. When nothing can be drawn, the destination keeps its former value and the node
    // fails.
    NodeStatus OnUpdate() override {
        const auto* waypoint = Utility::RandomItem(*patrolWaypoints);
        if (waypoint)
            *destinationPoint = *waypoint;
        return SuccessIf(waypoint != nullptr);
    }

    RefPort<SceneObject> destinationPoint;
    Port<RefList<SceneObject>> patrolWaypoints;
};

class SayStartTogetherPhraseAction : public NpcAction {
public:
    NodeDescription Description() const override {
        return {"Say start together phrase", "[Npc] calls another npc for help"};
    }

private:
    // Succeeds in the same call, without waiting for the phrase to end.
    NodeStatus Begin() override {
        npc->Say(npc->PhrasesCollection().RandomStartPatrolTogether());
        return Success;
    }
};

class NpcSaysEndPatrolPhraseAction : public NpcAction {
public:
    NodeDescription Description() const override {
        return {"Npc says end patrol phrase", "[Npc] says end patrol phrase"};
    }

private:
    NodeStatus Begin() override {
        npc->Say(npc->PhrasesCollection().RandomEndPatrol());
        return Success;
    }
};

class InvokeDecoyAction : public NpcAction {
public:
    static void Describe(Type<InvokeDecoyAction>& type) {
        type.Base<NpcAction>()
            .Field("NpcDecoy", &InvokeDecoyAction::npcDecoy)
            .Field("NpcRespondToTrigger", &InvokeDecoyAction::npcRespondToTrigger);
    }
    NodeDescription Description() const override { return {"Invoke decoy", "Invoke [NpcDecoy]"}; }

private:
    // The decoy is tested here and not in `HasWhatItNeeds`, because its absence matters only to an
    // NPC that responds. With the flag false the node succeeds even without a decoy; with the flag
    // true and no decoy it fails.
    NodeStatus Begin() override {
        if (!*npcRespondToTrigger)
            return Success;
        if (!*npcDecoy)
            return Failure;
        npc->Say(npcDecoy->PickDecoyPhrase());
        npc->Movement().Cleanup();
        npcDecoy->DrawAttention();
        return Success;
    }

    RefPort<NpcDecoy> npcDecoy;
    Port<bool> npcRespondToTrigger;
};

class SetDecoyPointAction : public NpcAction {
public:
    static void Describe(Type<SetDecoyPointAction>& type) {
        type.Base<NpcAction>()
            .Field("DestinationPoint", &SetDecoyPointAction::destinationPoint)
            .Field("NpcDecoy", &SetDecoyPointAction::npcDecoy)
            .Field("CurrentWorkPoint", &SetDecoyPointAction::currentWorkPoint);
    }
    NodeDescription Description() const override {
        return {"Set decoy point", "Set [destinationPoint] from [NpcDecoy]"};
    }

private:
    bool HasWhatItNeeds() override { return static_cast<bool>(*npcDecoy); }

    // Only prepares the walk: the work in progress is ended first, then the destination is written
    // for a later node to use.
    NodeStatus Begin() override {
        EndWorkPoint(*currentWorkPoint);
        npc->Say(npcDecoy->PickAttentionDrawPhrase());
        npc->BackgroundMusicService().PlayDecoyMusic();
        *destinationPoint = npcDecoy->InspectionTransform();
        return Success;
    }

    RefPort<SceneObject> destinationPoint;
    RefPort<NpcDecoy> npcDecoy;
    RefPort<NpcPoint> currentWorkPoint;
};

class InspectDecoyAction : public NpcAction {
public:
    static void Describe(Type<InspectDecoyAction>& type) {
        type.Base<NpcAction>().Field("CurrentDecoy", &InspectDecoyAction::currentDecoy);
    }
    NodeDescription Description() const override { return {"InspectDecoy", "[Npc] inspect [CurrentDecoy]"}; }

private:
    bool HasWhatItNeeds() override { return static_cast<bool>(*currentDecoy); }

    NodeStatus Begin() override {
        _timeLeft = currentDecoy->InspectionTime();
        return Running;
    }

    NodeStatus OnUpdate() override {
        // Another action may empty this variable while the inspection runs, as `PursuitAction`
        // does with its own decoy port. The test comes before any use of the decoy in this update.
        if (!*currentDecoy)
            return Failure;
        // With an inspection time of 1 and frames of 0.4, the rest goes 0.6, 0.2, -0.2, so the
        // third update ends the inspection. A time of zero ends it on the first update.
        _timeLeft -= Time::Delta();
        if (_timeLeft > 0)
            return Running;
        // The phrase has to be picked before the port is emptied, since it comes from the decoy.
        npc->Say(currentDecoy->PickDecoyVerifiedPhrase());
        *currentDecoy = nullptr;
        npc->BackgroundMusicService().PlaySearchMusic();
        return Success;
    }

    RefPort<NpcDecoy> currentDecoy;

    float _timeLeft = 0;
};

class SetHidingPlaceAsDestinationAction : public ActionNode {
public:
    static void Describe(Type<SetHidingPlaceAsDestinationAction>& type) {
        type.Field("CurrentHidingPlace", &SetHidingPlaceAsDestinationAction::currentHidingPlace)
            .Field("DestinationPoint", &SetHidingPlaceAsDestinationAction::destinationPoint);
    }
    NodeDescription Description() const override {
        return {"Check Hiding Place", "Set [CurrentHidingPlace] as [DestinationPoint]"};
    }

private:
    // On failure the destination is left as it was, so the graph must not walk on after a failed
    // result.
    NodeStatus OnUpdate() override {
        if (!*currentHidingPlace)
            return NodeStatus::Failure;
        *destinationPoint = currentHidingPlace->OpenPosition();
        return NodeStatus::Success;
    }

    RefPort<HidingPlace> currentHidingPlace;
    RefPort<SceneObject> destinationPoint;
};

class PlayerLeaveHidingPlaceAction : public ActionNode {
public:
    static void Describe(Type<PlayerLeaveHidingPlaceAction>& type) {
        type.Field("CurrentHidingPlace", &PlayerLeaveHidingPlaceAction::currentHidingPlace);
    }
    NodeDescription Description() const override {
        return {"PlayerLeaveHidingPlace", "If Player leave [CurrentHidingPlace]"};
    }

private:
    NodeStatus OnUpdate() override {
        // The port is read anew on each update, so the wait also fails if the place is taken away
        // midway.
        return *currentHidingPlace ? RunWhile(currentHidingPlace->IsPlayerInside()) : NodeStatus::Failure;
    }

    RefPort<HidingPlace> currentHidingPlace;
};

class InspectCurrentHidingPlaceAction : public NpcAction {
public:
    static void Describe(Type<InspectCurrentHidingPlaceAction>& type) {
        type.Base<NpcAction>().Field("CurrentHidingPlace", &InspectCurrentHidingPlaceAction::currentHidingPlace);
    }
    NodeDescription Description() const override {
        return {"Inspect current hiding place", "Inspect [CurrentHidingPlace]"};
    }

private:
    bool HasWhatItNeeds() override { return static_cast<bool>(*currentHidingPlace); }

    NodeStatus Begin() override {
        // Held in a local so that all the steps below act on the same place, even if one of the
        // calls changes the port.
        const Ref<HidingPlace> place = *currentHidingPlace;
        // An empty place counts as a finished inspection. Success therefore does not tell whether
        // the player was caught.
        if (!place->IsPlayerInside())
            return Success;
        place->Open();
        // The agent is off only while the NPC is turned to the player and makes the catch. It is
        // back on before this call returns, so no later update finds it disabled by this node.
        npc->Agent().SetEnabled(false);
        npc->FacePlayer();
        npc->Detector().Catch();
        npc->Agent().SetEnabled(true);
        // The player is released from the place only after the catch has been made.
        place->ReleasePlayer();
        return Success;
    }

    RefPort<HidingPlace> currentHidingPlace;
};

} // namespace

// A new node class in these sources has to join this list, or its type is not registered here.
void RegisterSearchActions(Runtime& runtime) {
    runtime.Types()
        .Add<WaitUntilNpcMovesAction, SetNewPatrolPointAction, SayStartTogetherPhraseAction,
             NpcSaysEndPatrolPhraseAction, InvokeDecoyAction, SetDecoyPointAction, InspectDecoyAction,
             SetHidingPlaceAsDestinationAction, PlayerLeaveHidingPlaceAction, InspectCurrentHidingPlaceAction>();
}

} // namespace CodeBase::Ai
