/*
 * Declares the AI registration; `RegisterAi` calls the other two itself.
 */
#pragma once

#include "CodeBase/Utility/Common.h"

namespace CodeBase::Ai {

void RegisterAi(Runtime& runtime);
void RegisterNpcNodes(Runtime& runtime);
void RegisterNpcTestBenches(Runtime& runtime);

} // namespace CodeBase::Ai
