#include "CodeBase/GameplayFeatures/FloorTiles/FloorTile.h"

#include <algorithm>

namespace CodeBase::GameplayFeatures {

void FloorTile::Describe(Type<FloorTile>& type) {
    type.Base<Component>()
        .Field("targetRenderer", &FloorTile::targetRenderer)
        .Field("idleColor", &FloorTile::idleColor)
        .Field("activeColor", &FloorTile::activeColor)
        .Field("wrongColor", &FloorTile::wrongColor);
}

void FloorTile::SetProgress(float progress) {
    _progress = progress;
    Paint();
}

void FloorTile::ShowWrong(float seconds) {
    _wrongLeft = seconds;
    Paint();
}

void FloorTile::OnUpdate() {
    if (_wrongLeft <= 0)
        return;
    _wrongLeft = std::max(_wrongLeft - Time::Delta(), 0.0f);
    Paint();
}

void FloorTile::Paint() {
    constexpr float Blink = 0.25f;
    const bool isRed = _wrongLeft > 0 && Repeat(_wrongLeft, 2 * Blink) > Blink;
    targetRenderer->MaterialInstance().color =
        isRed ? wrongColor : Lerp(idleColor, activeColor, std::clamp(_progress, 0.0f, 1.0f));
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
        .Field("fillTone", &FloorTileComponent::fillTone)
        .Field("wrongShownFor", &FloorTileComponent::wrongShownFor)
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

void FloorTileComponent::ShowWrong(FloorTile& tile) {
    tile.ShowWrong(wrongShownFor);
    wrongTileEvent();
}

void FloorTileComponent::OnUpdate() {
    // The tile being filled lies under the player's feet, out of sight: its note rises as it fills.
    if (!fillTone)
        return;
    float filling = 0;
    for (const Ref<FloorTile>& tile : tiles)
        if (!tile->IsSolved())
            filling = std::max(filling, tile->Progress());
    if (filling <= 0) {
        if (fillTone->IsPlaying())
            fillTone->Stop();
        return;
    }
    fillTone->SetPitch(0.8f + 0.7f * filling);
    if (!fillTone->IsPlaying())
        fillTone->Play();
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
        // The lamp of a tile stepped on out of its turn blinks with it, for a player who cannot see their feet.
        if (tile->WrongLeft() > lamps[i]->WrongLeft())
            lamps[i]->ShowWrong(tile->WrongLeft());
    }
}

} // namespace CodeBase::GameplayFeatures
