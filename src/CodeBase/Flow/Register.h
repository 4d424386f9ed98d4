/*
 * Declares the one call that registers the flow types with a runtime.
 */
#pragma once

#include "CodeBase/Utility/Common.h"

namespace CodeBase::Flow {

void RegisterFlow(Runtime& runtime);

} // namespace CodeBase::Flow
