/*
 * Declares the controller that stands between the menu panel and the game's services. It takes
 * part in two phases: LoadAsync creates the panel, then Construct fills it and subscribes to its
 * events. The services are held by reference, so they must outlive the controller.
 */
#pragma once

#include "CodeBase/Ad/AdServices.h"
#include "CodeBase/Analytics/AnalyticsService.h"
#include "CodeBase/Collectibles/CollectibleService.h"
#include "CodeBase/Flow/LifeCycle.h"
#include "CodeBase/Input/CursorProvider.h"
#include "CodeBase/MainMenu/MainMenuView.h"
#include "CodeBase/SceneManagement/SceneLoadService.h"
#include "CodeBase/Settings/ISettingsViewProxy.h"

namespace CodeBase::MainMenu {

/// Creates the menu's panel and carries out what its buttons ask for.
class MainMenuController : public ResourceManagement::LoadUnit, public Flow::Constructed {
public:
    MainMenuController(Settings::ISettingsViewProxy& settings, Settings::IDifficultyService& difficulty,
                       SceneManagement::ISceneLoadService& sceneLoad, Collectibles::ICollectibleService& collectibles,
                       Ad::IInterstitialHandler& interstitial, Analytics::IAnalyticsService& analytics,
                       Input::ICursorProvider& cursor)
        : _settings(settings), _difficulty(difficulty), _sceneLoad(sceneLoad), _collectibles(collectibles),
          _interstitial(interstitial), _analytics(analytics), _cursor(cursor) {}

    Task<> LoadAsync() override;
    void Construct() override;

private:
    // Shows the interstitial, sends the level start event and then begins loading, in that order.
    Task<> StartGameplay();

    Settings::ISettingsViewProxy& _settings;
    Settings::IDifficultyService& _difficulty;
    SceneManagement::ISceneLoadService& _sceneLoad;
    Collectibles::ICollectibleService& _collectibles;
    Ad::IInterstitialHandler& _interstitial;
    Analytics::IAnalyticsService& _analytics;
    Input::ICursorProvider& _cursor;
    // Empty until LoadAsync has completed.
    Ref<MainMenuView> _view;
    // Set by the first request to play and not cleared again, so one controller starts the game at
    // most once.
    bool _isStarting = false;
};

} // namespace CodeBase::MainMenu
