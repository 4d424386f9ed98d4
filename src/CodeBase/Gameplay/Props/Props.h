#pragma once

#include "CodeBase/Utility/Common.h"

// Small components and nodes that level scripts combine. Only content names them.

namespace CodeBase::Gameplay {

void RegisterDetectors(Runtime& runtime);
void RegisterLookAt(Runtime& runtime);
void RegisterProgressBar(Runtime& runtime);
void RegisterProps(Runtime& runtime);

} // namespace CodeBase::Gameplay
