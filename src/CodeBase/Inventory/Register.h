/*
 * Declares the module's entry points: two installers for the container, and the type registration,
 * where RegisterInventory also calls RegisterInventoryNodes.
 */
#pragma once

#include "CodeBase/Utility/Installers.h"

namespace CodeBase::Inventory {

class InventoryCoreInstaller : public virtual Utility::IInstaller {
public:
    void Register(ContainerBuilder& builder) override;
};

class InventorySceneInstaller : public virtual Utility::IInstaller {
public:
    void Register(ContainerBuilder& builder) override;
};

void RegisterInventory(Runtime& runtime);
void RegisterInventoryNodes(Runtime& runtime);

} // namespace CodeBase::Inventory
