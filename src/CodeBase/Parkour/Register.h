/*
 * Declares the function that adds the parkour component and its nodes to the runtime's types.
 */
#pragma once

#include "CodeBase/Utility/Common.h"

namespace CodeBase::Parkour {

void RegisterParkour(Runtime& runtime);

} // namespace CodeBase::Parkour
