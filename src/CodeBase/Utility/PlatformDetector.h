#pragma once

#include "CodeBase/Utility/Common.h"
#include "Engine/Platform/Platform.h"

namespace CodeBase::Utility {

/// The one flag that selects touch or desktop behaviour.
class IPlatformDetector : public virtual Interface {
public:
    virtual bool IsMobile() const = 0;
};

class PlatformDetector : public Component, public virtual IPlatformDetector {
public:
    bool IsMobile() const override { return Application::IsMobile(); }

private:
    void OnCreate() override { KeepAcrossScenes(Owner()); }
};

} // namespace CodeBase::Utility
