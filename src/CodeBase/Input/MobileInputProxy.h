#pragma once

#include "CodeBase/ResourceManagement/LoadUnit.h"
#include "CodeBase/Utility/PlatformDetector.h"

namespace CodeBase::Input {

class MobileInput;

/// The on-screen controls. Every operation does nothing off mobile.
class IMobileInputProxy : public virtual Interface {
public:
    /// Switches the stick and the crouch button alone.
    virtual void SetActiveMovementInput(bool active) = 0;
    /// Lights the crouch button while the player crouches.
    virtual void ShowCrouched(bool crouched) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

/// Where a finger works the on-screen controls and does not look around.
class IMobileDeadZone : public virtual Interface {
public:
    /// Nothing while no panel is loaded, and an empty rectangle while the stick is hidden.
    virtual std::optional<Rect> ScreenRect() const = 0;
};

class MobileInputProxy : public ResourceManagement::LoadUnit,
                         public virtual IMobileDeadZone,
                         public virtual IMobileInputProxy {
public:
    explicit MobileInputProxy(Utility::IPlatformDetector& platform) : _platform(platform) {}

    Task<> LoadAsync() override;
    std::optional<Rect> ScreenRect() const override;
    void SetActiveMovementInput(bool active) override;
    void ShowCrouched(bool crouched) override;
    void Show() override;
    void Hide() override;

private:
    Utility::IPlatformDetector& _platform;
    Ref<MobileInput> _panel; ///< Empty off mobile.
};

} // namespace CodeBase::Input
