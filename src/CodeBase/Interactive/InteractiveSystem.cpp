#include "CodeBase/Interactive/InteractiveSystem.h"

#include "Engine/Rendering/Camera.h"

namespace CodeBase::Interactive {

bool InteractiveSystem::CanInteract(const InteractiveComponent& component) const {
    return _isActive && glm::distance(component.Owner().Position(), _camera.GetCamera().Owner().Position()) <= Reach;
}

void InteractiveInstaller::Register(ContainerBuilder& builder) {
    builder.Register<InteractiveSystem>(Lifetime::Scoped).AsImplementedInterfaces();
}

} // namespace CodeBase::Interactive
