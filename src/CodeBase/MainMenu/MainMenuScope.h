#pragma once

#include "CodeBase/Utility/Common.h"
#include "Engine/Injection/LifetimeScope.h"

namespace CodeBase::MainMenu {

class MainMenuScope : public LifetimeScope {
    void Configure(ContainerBuilder& builder) override;
};

void RegisterMainMenu(Runtime& runtime);

} // namespace CodeBase::MainMenu
