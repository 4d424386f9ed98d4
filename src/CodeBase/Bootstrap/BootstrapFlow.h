#pragma once

#include "CodeBase/Flow/ScopeFlow.h"
#include "CodeBase/SceneManagement/SceneLoadService.h"

namespace CodeBase::Bootstrap {

/// Starts the game: prepares the root services and goes to the main menu.
class BootstrapFlow : public Flow::ScopeFlow {
public:
    BootstrapFlow(Resolver& scope, SceneManagement::ISceneLoadService& sceneLoadService)
        : ScopeFlow(scope), _sceneLoadService(sceneLoadService) {}

    void Start() override;

private:
    Task<> PrepareSystems() override;

    SceneManagement::ISceneLoadService& _sceneLoadService;
    SceneManagement::SceneConfig _startScene;
};

} // namespace CodeBase::Bootstrap
