#pragma once

#include "Engine/Core/Math.h"
#include "Timing.h"

namespace Bench {

/// Times the least that a frame could cost on this machine: one full-screen pass of a texture, a lightmap and a spot
/// light. It uses the window's context behind the renderer's back, so the game must not draw afterwards.
Samples MeasureFloor(Engine::Vec2Int screenSize);

} // namespace Bench
