#pragma once

#include "CodeBase/ResourceManagement/LoadUnit.h"
#include "Engine/Assets/Asset.h"

#include <map>

namespace CodeBase::Inventory {

/// A recipe: holding all of the parts turns them into the item.
struct ItemCraftConfig {
    static void Describe(Type<ItemCraftConfig>& type);

    std::string itemID;
    std::vector<std::string> parts;
};

/// Of two recipes that are complete, the earlier is used.
struct CraftConfigsRepository : Asset {
    static void Describe(Type<CraftConfigsRepository>& type);

    /// The first recipe for that item, or null.
    const ItemCraftConfig* GetConfig(const std::string& itemID) const;

    std::vector<ItemCraftConfig> configs;
};

/// The recipes by ingredient.
class InventoryCraftSystem : public ResourceManagement::LoadUnit {
public:
    using Recipes = std::vector<const ItemCraftConfig*>;

    Task<> LoadAsync() override;

    bool HasRelatedReceipts(const std::string& itemID) const { return _map.contains(itemID); }
    const Recipes& GetCraftReceipts(const std::string& itemID) const { return _map.at(itemID); }

private:
    Ref<CraftConfigsRepository> _repository;
    std::map<std::string, Recipes> _map;
};

} // namespace CodeBase::Inventory
