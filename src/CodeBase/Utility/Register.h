/*
 * Declares the function that takes the Runtime to register this module with.
 */
#pragma once

#include "CodeBase/Utility/Common.h"

namespace CodeBase::Utility {

void RegisterUtility(Runtime& runtime);

} // namespace CodeBase::Utility
