#pragma once

#include "CodeBase/Utility/Common.h"
#include "Engine/Injection/LifetimeScope.h"

namespace CodeBase::Gameplay {

/// The services of one playthrough, which outlast its level changes.
class GameplayCoreScope : public LifetimeScope {
    void Configure(ContainerBuilder& builder) override;
};

} // namespace CodeBase::Gameplay
