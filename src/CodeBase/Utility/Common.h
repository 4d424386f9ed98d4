#pragma once

#include "Engine/Core/Time.h"
#include "Engine/Scene/SceneManager.h"

/// The game uses the engine's names as its own.
namespace CodeBase {
using namespace Engine; // NOLINT
} // namespace CodeBase
