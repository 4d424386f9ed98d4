#include "CodeBase/Flow/List/FlowNode.h"

#include "CodeBase/Parkour/ParkourSystem.h"
#include "CodeBase/Parkour/Register.h"

namespace CodeBase::Parkour {
namespace {

using namespace Flow;

/// Its children run as the move starts.
struct Parkour : ActionNode, ExposedReferenceNode<ParkourComponent>, ServiceNode<ParkourSystem> {
    void Run() override { Service().StartParkour(*ResolvedReference()); }
};

// Their twins in the list flow.

struct ParkourNode : FlowActionNode, ComponentReferenceNode<ParkourComponent>, SystemNode<ParkourSystem> {
    std::string_view MenuPath() const override { return "Parkour/Start Parkour"; }
    void Run() override { System().StartParkour(*ResolvedComponent()); }
};

} // namespace

void RegisterParkour(Runtime& runtime) {
    runtime.Types().Add<ParkourComponent, Parkour>();
    runtime.Types().Add<ParkourNode>();
}

} // namespace CodeBase::Parkour
