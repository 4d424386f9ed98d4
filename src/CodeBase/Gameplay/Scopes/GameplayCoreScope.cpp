#include "CodeBase/Gameplay/Scopes/GameplayCoreScope.h"

#include "CodeBase/Dialog/DialogSystem.h"
#include "CodeBase/Flow/ScopeFlow.h"
#include "CodeBase/Gameplay/Levels/GameplaySceneService.h"
#include "CodeBase/Input/MobileInputProxy.h"
#include "CodeBase/Messages/MessageSystem.h"
#include "CodeBase/NoiseSystem/NoiseEventsSystem.h"
#include "CodeBase/Player/Register.h"
#include "CodeBase/Utility/Installers.h"

namespace CodeBase::Gameplay {
namespace {

using namespace SceneManagement;

/// Prepares the playthrough's services and starts its first level.
class GameplayCoreFlow : public Flow::ScopeFlow {
public:
    GameplayCoreFlow(Resolver& scope, ISceneConfigs& sceneConfigs, GameplaySceneService& sceneService)
        : ScopeFlow(scope), _sceneConfigs(sceneConfigs), _sceneService(sceneService) {}

private:
    Task<> PrepareSystems() override {
        co_await LoadAndConstruct();
        const Ref<GameplaySceneConfig> asked = std::exchange(Subsystem<StartOptions>().level, nullptr);
        _sceneService.LoadSceneAsync(asked ? *asked : _sceneConfigs.FirstGameplayScene());
    }

    ISceneConfigs& _sceneConfigs;
    GameplaySceneService& _sceneService;
};

} // namespace

// The order here is the order in which services are loaded, constructed and ticked.
void GameplayCoreScope::Configure(ContainerBuilder& builder) {
    Utility::Install<Player::PlayerInstaller>(builder);
    Utility::Install<Dialog::DialogInstaller>(builder);
    Utility::Install<Messages::MessagesInstaller>(builder);
    Utility::Install<NoiseSystem::NoiseSystemInstaller>(builder);
    builder.Register<Input::MobileInputProxy>(Lifetime::Singleton).AsImplementedInterfaces();
    builder.Register<GameplaySceneService>(Lifetime::Singleton).AsSelf().AsImplementedInterfaces();
    builder.RegisterEntryPoint<GameplayCoreFlow>();
}

} // namespace CodeBase::Gameplay
