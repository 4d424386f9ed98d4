/*
 * Declares the function that registers the scene management types.
 */
#pragma once

#include "CodeBase/Utility/Common.h"

namespace CodeBase::SceneManagement {

void RegisterSceneManagement(Runtime& runtime);

} // namespace CodeBase::SceneManagement
