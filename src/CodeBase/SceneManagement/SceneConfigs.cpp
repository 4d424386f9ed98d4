/*
 * Describes the repository's fields and loads it as an asset, from which the service makes the
 * copy that it serves. The scene accessors read that copy, so they can be used only after the load
 * has finished.
 */
#include "CodeBase/SceneManagement/SceneConfigs.h"

#include "CodeBase/ResourceManagement/Resources.h"
#include "CodeBase/Utility/RuntimeConstants.h"

namespace CodeBase::SceneManagement {

void SceneConfigsRepository::Describe(Type<SceneConfigsRepository>& type) {
    type.Field("mainMenuScene", &SceneConfigsRepository::mainMenuScene)
        .Field("emptyScene", &SceneConfigsRepository::emptyScene)
        .Field("cutsceneScene", &SceneConfigsRepository::cutsceneScene)
        .Field("gameOverCutscene", &SceneConfigsRepository::gameOverCutscene)
        .Field("gameplayCoreScene", &SceneConfigsRepository::gameplayCoreScene)
        .Field("firstGameplayScene", &SceneConfigsRepository::firstGameplayScene)
        .Field("gameplayScenes", &SceneConfigsRepository::gameplayScenes);
}

Task<> SceneConfigs::LoadAsync() {
    const auto shared = co_await ResourceManagement::Resources::LoadAsync<SceneConfigsRepository>(
        Utility::RuntimeConstants::AssetKeys::Configs::SceneConfigsRepository);
    // Loading again replaces the copy, so references that the accessors gave out before belong to
    // the old one.
    _repository = Clone(*shared);
}

} // namespace CodeBase::SceneManagement
