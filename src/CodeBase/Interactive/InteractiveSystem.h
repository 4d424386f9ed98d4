#pragma once

#include "CodeBase/Interactive/InteractiveComponent.h"
#include "CodeBase/Player/PlayerInterfaces.h"
#include "CodeBase/Utility/Installers.h"

namespace CodeBase::Interactive {

class IInteractiveSystem : public virtual Interface {
public:
    virtual void SetActive(bool active) = 0;
};

/// Allows a click while a game state has switched it on and the object is within reach of the camera: within three
/// metres of the nearest of its clickable shapes, or of its origin when that is nearer.
class InteractiveSystem : public virtual IInteractionHandler, public virtual IInteractiveSystem {
public:
    static constexpr float Reach = 3;

    explicit InteractiveSystem(Player::IMainCamera& camera) : _camera(camera) {}

    bool CanInteract(const InteractiveComponent& component) const override;
    void SetActive(bool active) override { _isActive = active; }

private:
    Player::IMainCamera& _camera;
    bool _isActive = false;
};

class InteractiveInstaller : public virtual Utility::IInstaller {
public:
    void Register(ContainerBuilder& builder) override;
};

} // namespace CodeBase::Interactive
