#include "CodeBase/Interactive/InteractiveSystem.h"

#include "Engine/Physics/Collider.h"
#include "Engine/Rendering/Camera.h"

namespace CodeBase::Interactive {

namespace {

// Reach counts to the nearest shape that can be clicked, not to the object's origin: that of a door is at its hinge
// and that of most things at their feet, a metre or more from where the player points.
float ReachDistance(SceneObject& object, Vec3 eye) {
    float nearest = glm::distance(object.Position(), eye);
    for (const Ref<Collider>& collider : object.GetComponentsInChildren<Collider>()) {
        if (!collider->IsActiveAndEnabled() || collider->Owner().GetLayer() == Layers::IgnoreRaycast)
            continue;
        const Bounds bounds = collider->WorldBounds();
        nearest = std::min(nearest, glm::distance(glm::clamp(eye, bounds.min, bounds.max), eye));
    }
    return nearest;
}

} // namespace

bool InteractiveSystem::CanInteract(const InteractiveComponent& component) const {
    return _isActive && ReachDistance(component.Owner(), _camera.GetCamera().Owner().Position()) <= Reach;
}

void InteractiveInstaller::Register(ContainerBuilder& builder) {
    builder.Register<InteractiveSystem>(Lifetime::Scoped).AsImplementedInterfaces();
}

} // namespace CodeBase::Interactive
