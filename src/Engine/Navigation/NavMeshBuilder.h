#pragma once

#include "Engine/Core/Math.h"

#include <memory>
#include <vector>

class dtNavMesh;

namespace Engine {

/// The walkable surface of a triangle soup; null if there is none.
std::shared_ptr<dtNavMesh> BuildNavMesh(const std::vector<Vec3>& triangles);

} // namespace Engine
