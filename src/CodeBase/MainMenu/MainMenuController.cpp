/*
 * Loads the menu panel, connects its events to the services and starts the game on request.
 * LoadAsync has to finish before Construct, which uses the loaded panel. Settings, difficulty and
 * collection requests go straight to their services, while play runs through StartGameplay.
 */
#include "CodeBase/MainMenu/MainMenuController.h"

#include "CodeBase/Analytics/Events.h"
#include "CodeBase/ResourceManagement/Resources.h"
#include "CodeBase/Utility/RuntimeConstants.h"

namespace CodeBase::MainMenu {

Task<> MainMenuController::LoadAsync() {
    _view = co_await ResourceManagement::Resources::InstantiateAsync<MainMenuView>(
        Utility::RuntimeConstants::AssetKeys::UI::MainMenuView);
}

void MainMenuController::Construct() {
    // The menu is worked by pointing, however the level was left.
    _cursor.ShowCursor();
    _settings.SetActiveMainMenuBtn(false);
    _view->Construct(_difficulty.Difficulties(), _difficulty.SelectedDifficulty());
    _view->OnPlay.Subscribe(this, &MainMenuController::StartGameplay);
    _view->OnShowSettings.Subscribe(&_settings, &Settings::ISettingsViewProxy::ShowSettings);
    _view->OnDifficultyChanged.Subscribe(&_difficulty, &Settings::IDifficultyService::ChangeDifficulty);
    _view->OnShowCollection.Subscribe(&_collectibles, &Collectibles::ICollectibleService::Show);
}

Task<> MainMenuController::StartGameplay() {
    // The exchange returns the old value: the first click sees false and goes on, and a second one
    // during the advertisement sees true and leaves.
    if (std::exchange(_isStarting, true))
        co_return;
    co_await _interstitial.ShowInterstitial();
    _analytics.SendEvent(Analytics::LevelStartEvent{"4.House"});
    _sceneLoad.LoadGameplayCoreAsync();
}

} // namespace CodeBase::MainMenu
