/*
 * Declares the state that prepares a level in two steps, joined by the ready handler's signal.
 * `LoadAsync` has to finish before the state is entered; `Prepare` then runs on entry and
 * `StartScene` when the handler reports. `Enter` itself goes on to hide the loading screen without
 * waiting for that signal.
 */
#pragma once

#include "CodeBase/Flow/Graph/SceneFlowGraphSystem.h"
#include "CodeBase/Gameplay/Levels/GameplaySceneService.h"
#include "CodeBase/Gameplay/Levels/SceneReadyHandler.h"
#include "CodeBase/Gameplay/States/LevelState.h"
#include "CodeBase/Gameplay/Tutorial/TutorialData.h"
#include "CodeBase/Input/CursorProvider.h"
#include "CodeBase/Input/Listeners.h"
#include "CodeBase/Player/PlayerInterfaces.h"
#include "CodeBase/ResourceManagement/LoadUnit.h"

namespace CodeBase::Gameplay {

/// Brings a freshly loaded level to where it can be played, and then leaves by itself. The pause action skips what
/// plays first, as the skip button does. A level that cannot be prepared stops the game.
class PrepareSceneState : public LevelState, public ResourceManagement::LoadUnit, public Input::PauseActionsListener {
public:
    PrepareSceneState(Resolver& resolver, Flow::ComponentsRegistry& registry, Player::IPlayerHandler& player,
                      GameplaySceneService& sceneService, Flow::ISceneFlowGraphSystem& graphs,
                      SceneManagement::LoadingScreen& loadingScreen, Input::ICursorProvider& cursor,
                      SceneReadyHandler& readyHandler, DataStorage::IRuntimeValueRegistry& values,
                      SaveLoad::ISaveLoadService& saves)
        : _resolver(resolver), _registry(registry), _player(player), _sceneService(sceneService), _graphs(graphs),
          _loadingScreen(loadingScreen), _cursor(cursor), _readyHandler(readyHandler), _values(values), _saves(saves) {}

    // Fetches the saved tutorial progress, which `StartScene` reads without a null check.
    Task<> LoadAsync() override;
    Task<> Enter() override;
    // Hides the cursor and clears the value registry's tasks.
    Task<> Exit() override;

private:
    void OnPause() override;
    void Prepare();
    // Throws when the level has no entrance point, which `StopGameIfItFails` turns into a stop.
    void PlacePlayer();
    void StartScene();
    // Takes a member function, so both steps share one handler for `std::exception`.
    void StopGameIfItFails(void (PrepareSceneState::*step)());

    Resolver& _resolver;
    Flow::ComponentsRegistry& _registry;
    Player::IPlayerHandler& _player;
    GameplaySceneService& _sceneService;
    Flow::ISceneFlowGraphSystem& _graphs;
    SceneManagement::LoadingScreen& _loadingScreen;
    Input::ICursorProvider& _cursor;
    SceneReadyHandler& _readyHandler;
    DataStorage::IRuntimeValueRegistry& _values;
    SaveLoad::ISaveLoadService& _saves;
    // Empty until `LoadAsync` is done.
    std::shared_ptr<TutorialData> _tutorialData;
};

} // namespace CodeBase::Gameplay
