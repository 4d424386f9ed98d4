#pragma once

#include "CodeBase/Flow/ScopeFlow.h"
#include "CodeBase/SceneManagement/SceneLoadService.h"

namespace CodeBase::Bootstrap {

/// Starts the game: prepares the root services and goes to the main menu.
class BootstrapFlow : public Flow::ScopeFlow {
public:
    BootstrapFlow(Resolver& scope, SceneManagement::ISceneLoadService& sceneLoadService,
                  SceneManagement::ISceneConfigs& sceneConfigs)
        : ScopeFlow(scope), _sceneLoadService(sceneLoadService), _sceneConfigs(sceneConfigs) {}

    void Start() override;

private:
    Task<> PrepareSystems() override;

    SceneManagement::ISceneLoadService& _sceneLoadService;
    SceneManagement::ISceneConfigs& _sceneConfigs;
    SceneManagement::SceneConfig _startScene;
};

} // namespace CodeBase::Bootstrap
