#include "CodeBase/Flow/Graph/Nodes.h"

#include "CodeBase/Ai/Points/NpcDecoy.h"
#include "CodeBase/Ai/Points/NpcPoint.h"
#include "CodeBase/Ai/Register.h"
#include "CodeBase/Ai/Senses/PlayerDetectionHandler.h"

// The nodes through which a level's script hears of its NPCs and steers them.

namespace CodeBase::Ai {
namespace {

struct OnPlayerDetected : Flow::EntryNode, Flow::ServiceNode<PlayerDetectionHandler> {
    void OnContext() override { ReportOn(Service().OnPlayerDetected); }
};

/// Reports each step of the player's that an NPC hears and goes after without having seen them.
struct OnPlayerHeard : Flow::EntryNode, Flow::ServiceNode<PlayerDetectionHandler> {
    void OnContext() override { ReportOn(Service().OnPlayerHeard); }
};

struct InvokeDecoy : Flow::ActionNode, Flow::ExposedReferenceNode<NpcDecoy> {
    void Run() override { ResolvedReference()->DrawAttention(); }
};

struct SetActiveNpcPoint : Flow::ActionNode, Flow::ExposedReferenceNode<NpcPoint> {
    static void Describe(Type<SetActiveNpcPoint>& type) {
        type.Base<ExposedReferenceNode>().Field("active", &SetActiveNpcPoint::active);
    }

    void Run() override { ResolvedReference()->SetActive(active); }

    bool active = false;
};

} // namespace

void RegisterNpcNodes(Runtime& runtime) {
    runtime.Types().Add<OnPlayerDetected, OnPlayerHeard, InvokeDecoy, SetActiveNpcPoint>();
}

} // namespace CodeBase::Ai
