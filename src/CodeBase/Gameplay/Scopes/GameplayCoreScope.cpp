/*
 * Assembles the services of a playthrough and runs its beginning and its end. `Configure`
 * registers the services and, last, the flow as entry point. The flow clears the runtime values,
 * loads and constructs the services, starts a level and then waits for the settings screen to ask
 * for the main menu.
 */
#include "CodeBase/Gameplay/Scopes/GameplayCoreScope.h"

#include "CodeBase/CheatMenu/CheatService.h"
#include "CodeBase/Collectibles/Register.h"
#include "CodeBase/Dialog/DialogSystem.h"
#include "CodeBase/Flow/ScopeFlow.h"
#include "CodeBase/Gameplay/Boosters/Boosters.h"
#include "CodeBase/Gameplay/Capture/CaptureSystem.h"
#include "CodeBase/Gameplay/Levels/GameplaySceneService.h"
#include "CodeBase/Gameplay/Tasks/TaskComponent.h"
#include "CodeBase/GameplayFeatures/Register.h"
#include "CodeBase/Input/MobileInputProxy.h"
#include "CodeBase/Inventory/Register.h"
#include "CodeBase/Messages/MessageSystem.h"
#include "CodeBase/NoiseSystem/NoiseEventsSystem.h"
#include "CodeBase/Player/Register.h"
#include "CodeBase/Quests/Register.h"
#include "CodeBase/Settings/ISettingsViewProxy.h"
#include "CodeBase/Utility/Installers.h"

namespace CodeBase::Gameplay {
namespace {

using namespace SceneManagement;

/// Prepares the playthrough's services and starts its first level.
class GameplayCoreFlow : public Flow::ScopeFlow {
public:
    GameplayCoreFlow(Resolver& scope, ISceneConfigs& sceneConfigs, GameplaySceneService& sceneService,
                     Settings::ISettingsViewProxy& settings, ISceneLoadService& sceneLoadService,
                     DataStorage::IRuntimeValueRegistry& values, Ad::IInterstitialHandler& interstitials)
        : ScopeFlow(scope), _sceneConfigs(sceneConfigs), _sceneService(sceneService), _settings(settings),
          _sceneLoadService(sceneLoadService), _values(values), _interstitials(interstitials) {}

private:
    // The values are cleared first, so that whatever the services write while they load and
    // construct is kept.
    Task<> PrepareSystems() override {
        _values.ClearAll();
        co_await LoadAndConstruct();
        // Taking the requested level also empties the option, so the request counts once: the next
        // playthrough starts at the first gameplay scene unless a level is asked for again.
        const Ref<GameplaySceneConfig> asked = std::exchange(Subsystem<StartOptions>().level, nullptr);
        // The load is started and not awaited, so the subscription below does not wait for the
        // level to finish.
        _sceneService.LoadSceneAsync(asked ? *asked : _sceneConfigs.FirstGameplayScene());
        _settings.OnLoadMainMenu.Subscribe(this, &GameplayCoreFlow::LoadMainMenu);
    }

    // The order matters: the interstitial is awaited before the menu starts loading, and the
    // settings are hidden only after that load has been started.
    Task<> LoadMainMenu() {
        _settings.OnLoadMainMenu.Unsubscribe(this); // A second press finds nobody.
        co_await _interstitials.ShowInterstitial();
        _sceneLoadService.LoadMainMenuAsync();
        _settings.HideSettings();
    }

    ISceneConfigs& _sceneConfigs;
    GameplaySceneService& _sceneService;
    Settings::ISettingsViewProxy& _settings;
    ISceneLoadService& _sceneLoadService;
    DataStorage::IRuntimeValueRegistry& _values;
    Ad::IInterstitialHandler& _interstitials;
};

} // namespace

// The order here is the order in which services are loaded, constructed and ticked.
void GameplayCoreScope::Configure(ContainerBuilder& builder) {
    Utility::Install<Player::PlayerInstaller>(builder);
    Utility::Install<Inventory::InventoryCoreInstaller>(builder);
    Utility::Install<Quests::QuestInstaller>(builder);
    Utility::Install<Dialog::DialogInstaller>(builder);
    Utility::Install<Messages::MessagesInstaller>(builder);
    Utility::Install<CaptureInstaller>(builder);
    Utility::Install<TaskInstaller>(builder);
    Utility::Install<GameplayFeatures::FeatureInstaller>(builder);
    Utility::Install<CheatMenu::CheatInstaller>(builder);
    Utility::Install<EndingInstaller>(builder);
    Utility::Install<BoostersInstaller>(builder);
    Utility::Install<Collectibles::CollectiblesGameplayInstaller>(builder);
    Utility::Install<NoiseSystem::NoiseSystemInstaller>(builder);
    // Registered under its interfaces only, so consumers such as `PlayControls` must ask for the
    // interface and not for the class.
    builder.Register<Input::MobileInputProxy>(Lifetime::Singleton).AsImplementedInterfaces();
    // `AsSelf` is needed because `GameplayCoreFlow` and `PrepareSceneState` take this class itself
    // in their constructors.
    builder.Register<GameplaySceneService>(Lifetime::Singleton).AsSelf().AsImplementedInterfaces();
    builder.RegisterEntryPoint<GameplayCoreFlow>();
}

} // namespace CodeBase::Gameplay
