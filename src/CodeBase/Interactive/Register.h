/*
 * Declares the call that adds the interactive components and nodes to the runtime's types.
 */
#pragma once

#include "CodeBase/Utility/Common.h"

namespace CodeBase::Interactive {

void RegisterInteractive(Runtime& runtime);

} // namespace CodeBase::Interactive
