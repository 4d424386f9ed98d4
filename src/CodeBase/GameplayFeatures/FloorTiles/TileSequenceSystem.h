/*
 * Declares the system that walks the player through a puzzle's sequence, holding its place there
 * between ticks.
 */
#pragma once

#include "CodeBase/Flow/Graph/IGraphContext.h"
#include "CodeBase/Flow/LifeCycle.h"
#include "CodeBase/GameplayFeatures/FloorTiles/FloorTile.h"

namespace CodeBase::GameplayFeatures {

/// Runs one floor-tile puzzle during normal play.
class TileSequenceSystem : public virtual Flow::ITick, public virtual Flow::IGraphContext {
public:
    void Start(FloorTileComponent& component);
    // Needs a component, so call it only between Start and Stop.
    void ResetSequence();
    void Stop();
    void Tick(float deltaTime) override;

private:
    Ref<FloorTileComponent> _component;
    // Index of the expected tile in Sequence(); equal to its size once all are solved, which idles
    // Tick.
    std::size_t _currentIndex = 0;
    float _timer = 0;
    bool _wasOnWrongTile = false;
};

void RegisterFloorTiles(Runtime& runtime);

} // namespace CodeBase::GameplayFeatures
