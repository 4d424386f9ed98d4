#pragma once

#include "Engine/Rendering/Gl/Device.h"

namespace Engine::Gl {

/// The screen has its bottom row first; textures have their top row first.
enum class RowOrder { BottomFirst, TopFirst };

/// Clears the current framebuffer and draws what the camera sees: solid things from near to far, so that hidden
/// pixels are never shaded, then transparent ones from far to near, then outlines.
void DrawCamera(Device& device, const Camera& camera, RowOrder rows);

} // namespace Engine::Gl
