/*
 * Declares the single function that registers tweens with a given runtime.
 */
#pragma once

#include "CodeBase/Utility/Common.h"

namespace CodeBase::Tweens {

void RegisterTweens(Runtime& runtime);

} // namespace CodeBase::Tweens
