#pragma once

#include "Engine/Core/Object.h"

#include <vector>

namespace Engine {

class Camera;
class Lighting;
class Outline;
class Renderer;

/// The enabled components that drawing needs, in the order in which they were enabled. Each adds and removes itself.
struct RenderWorld : virtual Object {
    static constexpr int DefaultQuality = 1;

    std::vector<Camera*> cameras;
    std::vector<Renderer*> renderers;
    std::vector<Outline*> outlines;
    std::vector<Lighting*> lightings;
    int quality = DefaultQuality;
};

} // namespace Engine
