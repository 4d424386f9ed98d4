/*
 * Passes the frame time on to the registered listeners. `UpdateSystem` does so only between
 * `Start` and `Stop`, while `UnscaledUpdateSystem` has no such gate.
 */
#include "CodeBase/Flow/UpdateSystem.h"

namespace CodeBase::Flow {

void UpdateSystem::Start() {
    _isRunning = true;
    // A repeated call is not filtered out, so listeners must bear `Resume` twice in a row.
    for (const auto& listener : _pauseListeners)
        listener->Resume();
}

void UpdateSystem::Stop() {
    _isRunning = false;
    for (const auto& listener : _pauseListeners)
        listener->Pause();
}

void UpdateSystem::Tick() {
    if (!_isRunning)
        return;
    const float deltaTime = Time::Delta();
    for (const auto& update : _managedUpdates)
        update->Tick(deltaTime);
}

void UnscaledUpdateSystem::Tick() {
    const float deltaTime = Time::Delta();
    for (const auto& update : _unscaledUpdates)
        update->Tick(deltaTime);
}

} // namespace CodeBase::Flow
