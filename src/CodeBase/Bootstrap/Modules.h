#pragma once

#include "CodeBase/Utility/Common.h"

#include <filesystem>
#include <string>

namespace CodeBase::Bootstrap {

/// Registers every type of the engine and the game, and opens the content folder. Gives the boot scene's key.
std::string OpenGame(Runtime& runtime, const std::filesystem::path& content);

} // namespace CodeBase::Bootstrap
