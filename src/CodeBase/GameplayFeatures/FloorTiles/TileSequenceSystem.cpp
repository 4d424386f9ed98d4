/*
 * Checks each tick where the player stands and fills the expected tile of the sequence. Standing
 * there long enough solves it, leaving early empties it, and an unsolved tile out of turn puts out
 * the whole run.
 */
#include "CodeBase/GameplayFeatures/FloorTiles/TileSequenceSystem.h"

namespace CodeBase::GameplayFeatures {

void TileSequenceSystem::Start(FloorTileComponent& component) {
    _component = component;
    ResetSequence();
}

void TileSequenceSystem::ResetSequence() {
    _currentIndex = 0;
    _timer = 0;
    _component->ResetAll();
}

void TileSequenceSystem::Stop() {
    if (_component)
        _component->ResetAll();
    _component = nullptr;
}

void TileSequenceSystem::Tick(float deltaTime) {
    if (!_component || _currentIndex >= _component->Sequence().size())
        return;
    const Ref<FloorTile> expected = _component->Sequence()[_currentIndex];
    // Solved tiles don't count as wrong, so the player may cross them again.
    const auto wrong = std::ranges::find_if(_component->Tiles(), [&](const Ref<FloorTile>& tile) {
        return tile != expected && !tile->IsSolved() && tile->IsPlayerInside();
    });
    const bool isOnWrongTile = wrong != _component->Tiles().end();
    // The warning is given once on stepping there, while the reset below repeats in each tick
    // spent there.
    if (!std::exchange(_wasOnWrongTile, isOnWrongTile) && isOnWrongTile)
        _component->ShowWrong(**wrong);
    if (isOnWrongTile) {
        ResetSequence();
        return;
    }
    if (!expected->IsPlayerInside()) {
        _timer = 0;
        expected->ResetTile();
        return;
    }

    _timer += deltaTime;
    if (_timer < _component->RequiredStandTime()) {
        // With a stand time of 2, 1.5 seconds give a progress of 0.75.
        expected->SetProgress(_timer / _component->RequiredStandTime());
        return;
    }
    expected->SetProgress(1);
    _timer = 0;
    _component->tileSolvedEvent();
    // Kept last, as handlers of the completion may call Stop and clear _component.
    if (++_currentIndex == _component->Sequence().size())
        _component->Complete();
}

} // namespace CodeBase::GameplayFeatures
