/*
 * Chooses the points at which an NPC works and carries out the work there. The setter nodes end
 * the previous work point and write the next destination; once the NPC has got there, a node
 * derived from `WorkAction` holds it in place with its agent off until a random time has run out.
 * The derived classes differ mainly in the port that supplies the point, while the timers and the
 * cleanup are shared. `SetWorkPointAction` alternates between the main point and a random active
 * one.
 */
#include "CodeBase/Ai/Actions/NpcAction.h"
#include "CodeBase/Utility/VectorExtensions.h"

namespace CodeBase::Ai {
namespace {

/// Puts the NPC at a point and has it play the point's clip and say its lines for a while.
class WorkAction : public NpcAction {
protected:
    // Asked twice for each start, once to test for a point and once to store it, so an override
    // should just read its port. The updates use the stored point instead.
    virtual Ref<NpcPoint> Point() = 0;

    // Undoes `Begin`, also when the work is cut short. An override has to call this version, or
    // the agent stays off and the point is not ended.
    void Finish() override {
        // Unless something else has moved it since, it leaves the furniture by the side from which it came.
        if (!npc->Agent().IsEnabled() && _point)
            npc->GetNpcAnimator().Place(_point->InteractionPoint().Position(), npc->Owner().Rotation());
        // Has to follow the placing above, whose test takes an agent that is still off as the sign
        // that nothing else has moved the NPC.
        npc->Agent().SetEnabled(true);
        EndWorkPoint(_point);
        npc->GetNpcAnimator().StopPlayingGenericClip();
    }

private:
    bool HasWhatItNeeds() override { return static_cast<bool>(Point()); }

    NodeStatus Begin() override {
        _point = Point();
        // Both times are drawn anew from the point's ranges, so two spells at the same point can
        // differ in length.
        _workLeft = Utility::RandomInRange(_point->Duration());
        _untilPhrase = Utility::RandomInRange(_point->WorkPhrasesDelay());

        const SceneObject& place = _point->InteractionPoint();
        // Switched off before the NPC is placed, and left off for the whole spell of work.
        // `Finish` relies on this state.
        npc->Agent().SetEnabled(false);
        // The position offset is added as it stands and is not turned with the place. The rotation
        // offset is added angle by angle: a place turned by 90 about an axis with an offset of 45
        // gives 135.
        npc->GetNpcAnimator().Place(place.Position() + _point->NpcOffsetPosition(),
                                    FromEuler(ToEuler(place.Rotation()) + _point->NpcOffsetRotation()));
        _point->StartWork();
        npc->GetNpcAnimator().PlayClip(_point->InteractionClip());
        return Running;
    }

    NodeStatus OnUpdate() override {
        if (!_point)
            return Failure;
        _workLeft -= Time::Delta();
        _untilPhrase -= Time::Delta();
        // A phrase that is late does not shorten the next delay: with 0.2 left and a frame of 0.5
        // the timer reaches -0.3, and the new delay starts in full. An update therefore says one
        // phrase at most.
        if (_untilPhrase <= 0) {
            _untilPhrase = Utility::RandomInRange(_point->WorkPhrasesDelay());
            npc->Say(_point->PickWorkPhrase());
        }
        // Tested after the phrase, so the last update can still say one.
        return RunWhile(_workLeft > 0);
    }

    Ref<NpcPoint> _point; ///< Kept, because other actions empty the variable before this one has ended.
    float _workLeft = 0;
    float _untilPhrase = 0;
};

class SetupWorkAction : public WorkAction {
public:
    static void Describe(Type<SetupWorkAction>& type) {
        type.Base<WorkAction>().Field("CurrentPoint", &SetupWorkAction::currentPoint);
    }
    NodeDescription Description() const override {
        return {"Setup work", "Set the [NPC] to work at the [CurrentPoint]"};
    }

private:
    Ref<NpcPoint> Point() override { return *currentPoint; }

    RefPort<NpcPoint> currentPoint;
};

class PerformDistractionAction : public WorkAction {
public:
    static void Describe(Type<PerformDistractionAction>& type) {
        type.Base<WorkAction>().Field("CurrentDistract", &PerformDistractionAction::currentDistract);
    }
    NodeDescription Description() const override {
        return {"PerformDistraction", "Execute [Npc] [CurrentDistract] actions"};
    }

private:
    Ref<NpcPoint> Point() override { return *currentDistract; }

    RefPort<NpcDistraction> currentDistract;
};

class InspectAnomalyAction : public WorkAction {
public:
    static void Describe(Type<InspectAnomalyAction>& type) {
        type.Base<WorkAction>()
            .Field("Anomaly", &InspectAnomalyAction::anomaly)
            .Field("AnomalyDetector", &InspectAnomalyAction::anomalyDetector);
    }
    NodeDescription Description() const override { return {"Inspect Anomaly", "Inspect [Anomaly]"}; }

private:
    Ref<NpcPoint> Point() override { return *anomaly; }

    // The detector is optional, and is reset however the inspection ends. The work itself is ended
    // by the base version.
    void Finish() override {
        if (*anomalyDetector)
            anomalyDetector->ResetAnomalyDetector();
        WorkAction::Finish();
    }

    RefPort<Anomaly> anomaly;
    RefPort<AnomalyDetector> anomalyDetector;
};

class SetWorkPointAction : public NpcAction {
public:
    static void Describe(Type<SetWorkPointAction>& type) {
        type.Base<NpcAction>()
            .Field("WorkPoint", &SetWorkPointAction::workPoint)
            .Field("DestinationPoint", &SetWorkPointAction::destinationPoint)
            .Field("NpcPointsList", &SetWorkPointAction::npcPointsList)
            .Field("MainPointTurn", &SetWorkPointAction::mainPointTurn);
    }
    NodeDescription Description() const override {
        return {"Set work point",
                "Set next [workPoint] and [destinationPoint] from [npcPointsList] according to [mainPointTurn]"};
    }

private:
    // The old point is ended and the main music started before anything can fail, so both happen
    // even when there is no point to go to.
    NodeStatus Begin() override {
        EndWorkPoint(*workPoint);
        npc->BackgroundMusicService().PlayMainMusic();
        if (!*npcPointsList || npcPointsList->NpcPoints().empty())
            return Failure;

        *workPoint = *mainPointTurn ? npcPointsList->MainPoint() : RandomActivePoint();
        *mainPointTurn = !*mainPointTurn;
        // The turn has already been flipped here. If it was the random point's turn and none is
        // active, this start fails and the next one tries the main point.
        if (!*workPoint)
            return Failure;
        *destinationPoint = workPoint->InteractionPoint();

        // The start delay applies to the first point that this node manages to choose, and later
        // ones get 0. Failed starts return earlier and do not use it up.
        const float delay = std::exchange(_isFirstPoint, false) ? npc->StartDelay() : 0;
        if (const Phrase* phrase = workPoint->PickStartWorkPhrase())
            npc->MessageSystem().ShowMessageDelayed(*phrase, npc->LipSync(), delay);
        return Success;
    }

    Ref<NpcPoint> RandomActivePoint() {
        // A copy, so that the filtering below leaves the point list itself whole.
        RefList<NpcPoint> points = npcPointsList->NpcPoints();
        // Emptiness is tested first, because `IsActive` needs a point. Of four entries with one
        // empty and two inactive, one remains and is certain to be drawn.
        std::erase_if(points, [](const Ref<NpcPoint>& point) { return !point || !point->IsActive(); });
        return points.empty() ? nullptr : *Utility::RandomItem(points);
    }

    RefPort<NpcPoint> workPoint;
    RefPort<SceneObject> destinationPoint;
    RefPort<NpcPointsList> npcPointsList;
    Port<bool> mainPointTurn;

    bool _isFirstPoint = true;
};

class SetDistractionAsTargetAction : public NpcAction {
public:
    static void Describe(Type<SetDistractionAsTargetAction>& type) {
        type.Base<NpcAction>()
            .Field("MovePoint", &SetDistractionAsTargetAction::movePoint)
            .Field("CurrentDistract", &SetDistractionAsTargetAction::currentDistract)
            .Field("CurrentWorkPoint", &SetDistractionAsTargetAction::currentWorkPoint);
    }
    NodeDescription Description() const override {
        return {"SetDistractionAsTarget", "Set [MovePoint] from [CurrentDistract] for [Npc]"};
    }

private:
    bool HasWhatItNeeds() override { return static_cast<bool>(*currentDistract); }

    // Announces the distraction and hands over its position, but does not start it. That is left
    // to `PerformDistractionAction`.
    NodeStatus Begin() override {
        EndWorkPoint(*currentWorkPoint);
        npc->Say(currentDistract->PickStartWorkPhrase());
        *movePoint = currentDistract->InteractionPoint();
        return Success;
    }

    RefPort<SceneObject> movePoint;
    RefPort<NpcDistraction> currentDistract;
    RefPort<NpcPoint> currentWorkPoint;
};

class CheckAnomalyAction : public NpcAction {
public:
    static void Describe(Type<CheckAnomalyAction>& type) {
        type.Base<NpcAction>()
            .Field("CurrentAnomaly", &CheckAnomalyAction::currentAnomaly)
            .Field("DestinationPoint", &CheckAnomalyAction::destinationPoint)
            .Field("CurrentWorkPoint", &CheckAnomalyAction::currentWorkPoint);
    }
    NodeDescription Description() const override {
        return {"CheckAnomaly", "Set [CurrentAnomaly] as [destinationPoint]"};
    }

private:
    bool HasWhatItNeeds() override { return static_cast<bool>(*currentAnomaly); }

    // The anomaly stays in its port, since `InspectAnomalyAction` needs one for the work that
    // follows the walk.
    NodeStatus Begin() override {
        EndWorkPoint(*currentWorkPoint);
        *destinationPoint = currentAnomaly->InteractionPoint();
        npc->Say(currentAnomaly->PickStartWorkPhrase());
        return Success;
    }

    RefPort<Anomaly> currentAnomaly;
    RefPort<SceneObject> destinationPoint;
    RefPort<NpcPoint> currentWorkPoint;
};

} // namespace

void RegisterWorkActions(Runtime& runtime) {
    runtime.Types()
        .Add<SetupWorkAction, PerformDistractionAction, InspectAnomalyAction, SetWorkPointAction,
             SetDistractionAsTargetAction, CheckAnomalyAction>();
}

} // namespace CodeBase::Ai
