#pragma once

#include "CodeBase/Input/MobileInputProxy.h"
#include "CodeBase/SceneManagement/SceneLoadService.h"

#include <string>

namespace CodeBase::Gameplay {

class ISceneLoader : public virtual Interface {
public:
    /// Changes to the level at that index of the scene list, arriving at that entrance.
    virtual void LoadScene(int sceneIndex, int entranceID) = 0;
};

/// Does every level load of a playthrough.
class GameplaySceneService : public virtual ISceneLoader {
public:
    GameplaySceneService(SceneManagement::ISceneConfigs& sceneConfigs,
                         SceneManagement::ISceneLoadService& sceneLoadService, Input::IMobileInputProxy& mobileInput)
        : _sceneConfigs(sceneConfigs), _sceneLoadService(sceneLoadService), _mobileInput(mobileInput) {}

    /// Replaces the running level and builds the new one's scope. A level that cannot be loaded stops the game.
    Task<> LoadSceneAsync(Ref<SceneManagement::GameplaySceneConfig> sceneConfig);
    void LoadScene(int sceneIndex, int entranceID) override;

    /// The entrance that the level was asked for, once; -1 after that.
    int GetEntranceID() { return std::exchange(_entranceID, -1); }

    /// With the name of the level that is about to be replaced.
    Event<const std::string&> OnActiveSceneUnload;

private:
    Task<> ReplaceLevel(Ref<SceneManagement::GameplaySceneConfig> sceneConfig);

    SceneManagement::ISceneConfigs& _sceneConfigs;
    SceneManagement::ISceneLoadService& _sceneLoadService;
    Input::IMobileInputProxy& _mobileInput;
    int _entranceID = 0;
};

} // namespace CodeBase::Gameplay
