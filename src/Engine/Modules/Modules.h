#pragma once

#include "Engine/Core/Runtime.h"

#include <filesystem>
#include <string>

namespace Engine {

/// Registers the types and importers of every engine module.
void RegisterEngine(Runtime& runtime);

/// Mounts a content folder and applies its project.json. Gives the key of the scene to start with.
std::string OpenProject(const std::filesystem::path& folder);

} // namespace Engine
