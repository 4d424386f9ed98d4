/*
 * Adds the loading screen and the scene repository to the runtime's type registry.
 */
#include "CodeBase/SceneManagement/Register.h"

#include "CodeBase/SceneManagement/LoadingScreen.h"
#include "CodeBase/SceneManagement/SceneConfigs.h"

namespace CodeBase::SceneManagement {

void RegisterSceneManagement(Runtime& runtime) {
    runtime.Types().Add<LoadingScreen, SceneConfigsRepository>();
}

} // namespace CodeBase::SceneManagement
