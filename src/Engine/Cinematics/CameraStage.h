#pragma once

#include "Engine/Cinematics/VirtualCamera.h"

namespace Engine {

/// Picks the live virtual camera once a frame and hands its view to the brains.
class CameraStage : public virtual Object {
public:
    /// A timeline's choice, which goes before all priorities.
    struct Shot {
        Ref<VirtualCamera> camera;
        float blendTime = 0; ///< Into the shot, and back to the game's view after it.
    };

    CameraStage();

    RefList<VirtualCamera> cameras; ///< The enabled ones, oldest first.
    RefList<CameraBrain> brains;
    Shot shot;

private:
    void Update();

    std::optional<float> _blendOut;
};

} // namespace Engine
