/*
 * Loads the item definitions and looks them up by id. The database works on a clone of the shared
 * asset, and each definition in it loads its own template and icon on demand. The database's
 * LoadAsync must finish before any lookup.
 */
#include "CodeBase/Inventory/Configs/ItemDatabase.h"

#include "CodeBase/Utility/RuntimeConstants.h"

namespace CodeBase::Inventory {

using namespace ResourceManagement;

void ItemConfig::Describe(Type<ItemConfig>& type) {
    type.Field("itemID", &ItemConfig::itemID)
        .Field("itemKey", &ItemConfig::itemKey)
        .Field("spriteRef", &ItemConfig::spriteRef)
        .Field("prefab", &ItemConfig::prefab)
        .Field("isSelectable", &ItemConfig::isSelectable);
}

Task<> ItemConfig::LoadAsync() {
    // The template alone marks the config as loaded, which is why it is stored last.
    if (loadedPrefab)
        co_return;
    // Both are stored together, so that a second load begun meanwhile never finds a template without its icon.
    const Ref<Item> item = co_await Resources::LoadComponentAsync(prefab);
    loadedSprite = co_await Resources::LoadAsync(spriteRef);
    loadedPrefab = item;
}

void ItemsConfigsRepository::Describe(Type<ItemsConfigsRepository>& type) {
    type.Field("inventoryComponentConfigs", &ItemsConfigsRepository::inventoryComponentConfigs);
}

Ref<ItemConfig> ItemsConfigsRepository::GetItem(const std::string& itemID) {
    const auto found = std::ranges::find(inventoryComponentConfigs, itemID, &ItemConfig::itemID);
    // The result refers to the element itself, so what its LoadAsync stores stays in the
    // repository.
    return found == inventoryComponentConfigs.end() ? nullptr : &*found;
}

Task<> ItemDatabase::LoadAsync() {
    const auto shared = co_await Resources::LoadAsync<ItemsConfigsRepository>(
        Utility::RuntimeConstants::AssetKeys::Configs::ItemsConfigsRepository);
    // Loading an item writes its icon and template into its config; the copy keeps those writes
    // off the shared asset.
    _configsRepository = Clone(*shared);
}

ItemConfig& ItemDatabase::GetItemConfig(const std::string& itemID) const {
    const Ref<ItemConfig> config = _configsRepository->GetItem(itemID);
    if (!config)
        throw Error("There is no item \"{}\"", itemID);
    return *config;
}

} // namespace CodeBase::Inventory
