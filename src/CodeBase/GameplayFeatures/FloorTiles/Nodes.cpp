/*
 * Connects the floor-tile puzzle to the flow graph with one node to start it and one to stop it,
 * and registers its types with the runtime.
 */
#include "CodeBase/GameplayFeatures/FloorTiles/TileSequenceSystem.h"
#include "CodeBase/GameplayFeatures/StartGameNode.h"

namespace CodeBase::GameplayFeatures {
namespace {

using namespace Flow;

struct StartTileSequence : StartGameNode<FloorTileComponent, TileSequenceSystem> {
    // The event passed to WinOn is raised through FloorTileComponent::Complete.
    void OnContext() override { WinOn(ResolvedReference()->OnSequenceCompleted); }
};

struct EndTileSequence : ActionNode, ServiceNode<TileSequenceSystem> {
    void Run() override { Service().Stop(); }
};

} // namespace

void RegisterFloorTiles(Runtime& runtime) {
    runtime.Types().Add<FloorTile, FloorTileComponent, FloorTileHint, StartTileSequence, EndTileSequence>();
}

} // namespace CodeBase::GameplayFeatures
