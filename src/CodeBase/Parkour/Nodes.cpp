#include "CodeBase/Flow/Graph/Nodes.h"

#include "CodeBase/Parkour/ParkourSystem.h"
#include "CodeBase/Parkour/Register.h"

namespace CodeBase::Parkour {
namespace {

using namespace Flow;

/// Its children run as the move starts.
struct Parkour : ActionNode, ExposedReferenceNode<ParkourComponent>, ServiceNode<ParkourSystem> {
    void Run() override { Service().StartParkour(*ResolvedReference()); }
};

} // namespace

void RegisterParkour(Runtime& runtime) {
    runtime.Types().Add<ParkourComponent, Parkour>();
}

} // namespace CodeBase::Parkour
