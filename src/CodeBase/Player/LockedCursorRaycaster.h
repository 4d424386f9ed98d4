#pragma once

#include "CodeBase/Utility/Common.h"
#include "Engine/UI/Pointer.h"

namespace CodeBase::Player {

/// Sends pointer events to whatever is under the crosshair, wherever the pointer is.
class LockedCursorRaycaster : public Raycaster {
public:
    static void Describe(Type<LockedCursorRaycaster>& type);

    Ref<Camera> EventCamera() const override { return raycastCamera ? raycastCamera : Camera::Main(); }
    void Raycast(PointerEvent& event, std::vector<RaycastResult>& results) override;

private:
    Ref<Camera> raycastCamera;
    float maxDistance = 100;
    LayerMask layerMask = LayerMask::All();
};

} // namespace CodeBase::Player
