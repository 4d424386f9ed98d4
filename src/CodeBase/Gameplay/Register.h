/*
 * Declares the one call that registers the gameplay types.
 */
#pragma once

#include "CodeBase/Utility/Common.h"

namespace CodeBase::Gameplay {

void RegisterGameplay(Runtime& runtime);

} // namespace CodeBase::Gameplay
