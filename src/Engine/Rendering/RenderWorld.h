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
    /// Set while an opaque picture covers the whole screen. The scene is then drawn only in a frame in which a
    /// renderer was enabled, so that what it shows is sent to the card before the picture goes.
    bool screenCovered = false;
    unsigned enabledRenderers = 0; ///< How many times a renderer was enabled.
};

} // namespace Engine
