/*
 * Declares the menu's scope, which passes a viewer helper from the scene to the container, and the
 * function that registers the menu's types.
 */
#pragma once

#include "CodeBase/Collectibles/CollectibleViewerHelper.h"
#include "CodeBase/Utility/Common.h"
#include "Engine/Injection/LifetimeScope.h"

namespace CodeBase::MainMenu {

class MainMenuScope : public LifetimeScope {
public:
    static void Describe(Type<MainMenuScope>& type);

private:
    void Configure(ContainerBuilder& builder) override;

    Ref<Collectibles::CollectibleViewerHelper> collectibleViewerHelper;
};

void RegisterMainMenu(Runtime& runtime);

} // namespace CodeBase::MainMenu
