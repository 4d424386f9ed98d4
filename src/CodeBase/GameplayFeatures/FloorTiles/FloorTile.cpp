#include "CodeBase/GameplayFeatures/FloorTiles/FloorTile.h"

#include <algorithm>

namespace CodeBase::GameplayFeatures {

void FloorTile::Describe(Type<FloorTile>& type) {
    type.Base<Component>()
        .Field("targetRenderer", &FloorTile::targetRenderer)
        .Field("idleColor", &FloorTile::idleColor)
        .Field("activeColor", &FloorTile::activeColor);
}

void FloorTile::SetProgress(float progress) {
    _progress = progress;
    targetRenderer->MaterialInstance().color = Lerp(idleColor, activeColor, progress);
}

void FloorTile::OnTriggerEnter(Collider& other) {
    if (other.Owner().Tag() == "Player")
        _isPlayerInside = true;
}

void FloorTile::OnTriggerExit(Collider& other) {
    if (other.Owner().Tag() == "Player")
        _isPlayerInside = false;
}

void FloorTileComponent::Describe(Type<FloorTileComponent>& type) {
    type.Base<Component>()
        .Field("tiles", &FloorTileComponent::tiles)
        .Field("requiredStandTime", &FloorTileComponent::requiredStandTime)
        .Field("tileSolvedEvent", &FloorTileComponent::tileSolvedEvent)
        .Field("wrongTileEvent", &FloorTileComponent::wrongTileEvent)
        .Method("Complete", &FloorTileComponent::Complete);
}

void FloorTileComponent::OnCreate() {
    _sequence = tiles;
    const int count = static_cast<int>(_sequence.size());
    for (int i = 0; i < count; ++i)
        std::swap(_sequence[i], _sequence[Random::Range(i, count)]);
}

void FloorTileComponent::ResetAll() {
    for (const Ref<FloorTile>& tile : tiles)
        tile->ResetTile();
}

void FloorTileHint::Describe(Type<FloorTileHint>& type) {
    type.Base<Component>()
        .Field("puzzle", &FloorTileHint::puzzle)
        .Field("lamps", &FloorTileHint::lamps)
        .Field("interval", &FloorTileHint::interval);
}

void FloorTileHint::OnUpdate() {
    // Two dark beats mark where the order begins. Once a tile has lit, the board shows only the tiles' own light, so
    // that it tells a player who cannot see their feet how far they have come, and a round of the order is never
    // taken for progress; when the run is put out, the order starts again from its first tile.
    const RefList<FloorTile>& sequence = puzzle->Sequence();
    const RefList<FloorTile>& tiles = puzzle->Tiles();
    const bool underWay = std::ranges::any_of(tiles, [](const Ref<FloorTile>& tile) { return tile->Progress() > 0; });
    _time = underWay ? 0 : Repeat(_time + Time::Delta(), interval * static_cast<float>(sequence.size() + 2));
    const auto beat = static_cast<std::size_t>(_time / interval);
    for (std::size_t i = 0; i < lamps.size(); ++i) {
        const Ref<FloorTile>& tile = tiles.at(i);
        lamps[i]->SetProgress(!underWay && beat < sequence.size() && sequence[beat] == tile ? 1 : tile->Progress());
    }
}

} // namespace CodeBase::GameplayFeatures
