#pragma once

#include "CodeBase/Utility/Common.h"
#include "Engine/Injection/LifetimeScope.h"

namespace CodeBase::Test {

/// Puts a player who walks and looks into a scene, with no menu and no game states: for trying the scene out.
class TestScope : public LifetimeScope {
    void Configure(ContainerBuilder& builder) override;
};

} // namespace CodeBase::Test
