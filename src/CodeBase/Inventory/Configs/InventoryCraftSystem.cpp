/*
 * Loads the recipes and indexes them by ingredient, so that a part leads straight to the recipes
 * that use it. The index points into the repository's own list, which must not change once
 * LoadAsync has built it.
 */
#include "CodeBase/Inventory/Configs/InventoryCraftSystem.h"

#include "CodeBase/ResourceManagement/Resources.h"
#include "CodeBase/Utility/RuntimeConstants.h"

namespace CodeBase::Inventory {

void ItemCraftConfig::Describe(Type<ItemCraftConfig>& type) {
    type.Field("itemID", &ItemCraftConfig::itemID).Field("parts", &ItemCraftConfig::parts);
}

void CraftConfigsRepository::Describe(Type<CraftConfigsRepository>& type) {
    type.Field("configs", &CraftConfigsRepository::configs);
}

const ItemCraftConfig* CraftConfigsRepository::GetConfig(const std::string& itemID) const {
    const auto found = std::ranges::find(configs, itemID, &ItemCraftConfig::itemID);
    return found == configs.end() ? nullptr : &*found;
}

Task<> InventoryCraftSystem::LoadAsync() {
    _repository = co_await ResourceManagement::Resources::LoadAsync<CraftConfigsRepository>(
        Utility::RuntimeConstants::AssetKeys::Configs::CraftConfigsRepository);
    // A recipe with parts A and B is entered under both. Walking the list in order keeps earlier
    // recipes first under each part.
    for (const ItemCraftConfig& recipe : _repository->configs)
        for (const std::string& part : recipe.parts)
            _map[part].push_back(&recipe);
}

} // namespace CodeBase::Inventory
