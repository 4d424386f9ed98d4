/*
 * Takes a loaded level from injection to play: it places the player, lets the ready handler run,
 * starts the graphs and leaves the state.
 */
#include "CodeBase/Gameplay/States/PrepareSceneState.h"

#include "CodeBase/Gameplay/Levels/SceneChanger.h"

#include <algorithm>

namespace CodeBase::Gameplay {

Task<> PrepareSceneState::LoadAsync() {
    _tutorialData = co_await _saves.LoadDataAsync<TutorialData>(TutorialData::TutorialConfigKey);
}

Task<> PrepareSceneState::Enter() {
    StopGameIfItFails(&PrepareSceneState::Prepare);
    co_await Delay(0.5f);
    co_await _loadingScreen.HideAsync();
}

void PrepareSceneState::Prepare() {
    _cursor.LockCursor(false);
    _registry.InjectAutoRegisterBehaviours(_resolver);
    PlacePlayer();
    _cursor.ShowCursor();
    // Subscribed before `PrepareScene`, so a handler that is ready at once is still heard.
    _readyHandler.OnSceneReady.Subscribe(this, [this] { StopGameIfItFails(&PrepareSceneState::StartScene); });
    _readyHandler.PrepareScene(_values);
}

void PrepareSceneState::PlacePlayer() {
    const RefList<PlayerEntrancePoint> points = _registry.Get<PlayerEntrancePoint>();
    if (points.empty())
        throw Error("The level {} has no PlayerEntrancePoint", _registry.Owner().GetScene()->Name());
    // An entrance ID that matches no point falls back to the first one.
    const auto asked = std::ranges::find(points, _sceneService.GetEntranceID(), &PlayerEntrancePoint::ID);
    const SceneObject& entrance = (asked == points.end() ? points.front() : *asked)->Transform();
    _player.SetPlayerPositionAndRotation(entrance.Position(), entrance.Rotation());
}

void PrepareSceneState::StartScene() {
    // Unsubscribing first keeps a second ready signal from starting the scene again.
    _readyHandler.OnSceneReady.Unsubscribe(this);
    _graphs.StartGraphs();
    _values.NotifySceneSubscribers();
    // The saved flag must be copied before the state is left, because `MainState` reads
    // `TutorialKey` on entry and opens the tutorial when it is not true.
    if (_tutorialData->tutorialCompleted)
        _values.SetValue(TutorialKey, true);
    ChangeState(false);
}

void PrepareSceneState::OnPause() {
    if (IsCurrent())
        _readyHandler.Skip();
}

Task<> PrepareSceneState::Exit() {
    _cursor.HideCursor();
    _values.ClearTasks();
    return {};
}

// `StartScene` runs from an event, after `Enter` may have moved on, so each step needs its own
// catch.
void PrepareSceneState::StopGameIfItFails(void (PrepareSceneState::*step)()) {
    try {
        (this->*step)();
    } catch (const std::exception& exception) {
        Runtime::Current().Fail(exception.what());
    }
}

} // namespace CodeBase::Gameplay
