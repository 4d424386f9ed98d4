/*
 * Wires the inventory into the dependency container and the type registry. The core installer
 * registers the singletons, the scene installer the one service that each scope gets for itself,
 * and RegisterInventory adds the assets, components and views, then the graph nodes.
 */
#include "CodeBase/Inventory/Register.h"

#include "CodeBase/Inventory/InventorySystem.h"
#include "CodeBase/Inventory/Selectable/BerryShooter.h"
#include "CodeBase/Inventory/Selectable/BerryShooterHandler.h"
#include "CodeBase/Inventory/Selectable/Flashlight.h"
#include "CodeBase/Inventory/Spawn/SpawnManager.h"

namespace CodeBase::Inventory {

namespace {

// A service can be asked for by its own type or by an interface it implements. That is how
// SelectableItemsHandler can get BerryShooterHandler among its item handlers without naming it.
template <class T>
Registration& AddSingleton(ContainerBuilder& builder) {
    return builder.Register<T>(Lifetime::Singleton).AsSelf().AsImplementedInterfaces();
}

} // namespace

void InventoryCoreInstaller::Register(ContainerBuilder& builder) {
    AddSingleton<ItemDatabase>(builder);
    AddSingleton<InventoryViewProxy>(builder);
    AddSingleton<ItemFactory>(builder);
    AddSingleton<SelectableItemsHandler>(builder);
    AddSingleton<InventoryStorage>(builder).As<Input::NumberActionsListener>();
    AddSingleton<InventoryCraftSystem>(builder);
    AddSingleton<BerryShooterHandler>(builder).As<Input::InventoryActionsListener>();
}

void InventorySceneInstaller::Register(ContainerBuilder& builder) {
    // Scoped, so a new scope gets an InventorySystem of its own, while the storage above is
    // shared.
    builder.Register<InventorySystem>(Lifetime::Scoped).AsSelf().AsImplementedInterfaces();
}

void RegisterInventory(Runtime& runtime) {
    runtime.Types().Add<ItemsConfigsRepository, CraftConfigsRepository, SpawnPointsConfig>();
    runtime.Types()
        .Add<Item, ItemSkin, SpawnPoint, SelectableItem, FlashlightUseBehaviour, BerryShooterUseBehaviour, Berry>();
    runtime.Types().Add<InventoryView, InventorySlotView, BerryShooterView, SelectableItemView>();
    RegisterInventoryNodes(runtime);
}

} // namespace CodeBase::Inventory
