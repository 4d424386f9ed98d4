/*
 * Makes the AI part known to a runtime: first the component types, then the actions, nodes and
 * test benches, and last the types that variables can hold. Enumerations are added under a name,
 * components as references.
 */
#include "CodeBase/Ai/Register.h"

#include "CodeBase/Ai/Actions/NpcAction.h"
#include "CodeBase/Ai/Points/NpcDecoy.h"
#include "CodeBase/Ai/States.h"

namespace CodeBase::Ai {

void RegisterAi(Runtime& runtime) {
    auto& types = runtime.Types();
    types.Add<Npc, VantorNpc, NpcAnimator, NpcMovement, NpcPhrasesCollection>();
    types.Add<VisionSensor, HearingSensor, PlayerDetector, AnomalyDetector, AnomalySourceDetector, DoorDetector,
              NpcProjectileDetector>();
    // A new kind of point goes here, and also into the references below if a variable is to hold
    // it.
    types.Add<NpcPoint, NpcPointsList, NpcDistraction, NpcDecoy, Anomaly, DoorAnomaly, AnomalySource,
              HidingPlacesCollection>();
    RegisterSenseActions(runtime);
    RegisterWorkActions(runtime);
    RegisterSearchActions(runtime);
    RegisterPursuitActions(runtime);
    RegisterNpcNodes(runtime);
    RegisterNpcTestBenches(runtime);

    auto& variables = runtime.Get<VariableTypes>();
    variables.Add<State>("State");
    variables.Add<VantorMode>("VantorMode");
    variables.Add<VantorActiveStates>("VantorActiveStates");
    variables.Add<VantorPassiveStates>("VantorPassiveStates");
    variables.AddReferences<Npc, PlayerDetector, HearingSensor, AnomalyDetector, AnomalySourceDetector,
                            NpcProjectileDetector>();
    // This list does not mirror the types above: `DoorAnomaly` is left out, while `HidingPlace` is
    // listed though this function does not add it as a type itself.
    variables.AddReferences<NpcPoint, NpcPointsList, NpcDistraction, NpcDecoy, Anomaly, AnomalySource, HidingPlace,
                            HidingPlacesCollection>();
}

} // namespace CodeBase::Ai
