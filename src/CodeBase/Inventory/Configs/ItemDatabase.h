#pragma once

#include "CodeBase/Inventory/Item.h"
#include "CodeBase/ResourceManagement/LoadUnit.h"
#include "CodeBase/ResourceManagement/Resources.h"
#include "CodeBase/Utility/Localization.h"
#include "Engine/Rendering/Texture.h"

namespace CodeBase::Inventory {

using ItemReference = ResourceManagement::AssetReference<Item>;

/// What an item is. Its template and icon are loaded when a level or the inventory first needs them.
struct ItemConfig : ResourceManagement::LoadUnit {
    static void Describe(Type<ItemConfig>& type);
    Task<> LoadAsync() override;

    std::string itemID;
    Utility::LocalizedStringWrapper itemKey;
    ResourceManagement::SpriteReference spriteRef;
    ItemReference prefab;
    bool isSelectable = false; ///< It has a hand-held form.

    Ref<Texture> loadedSprite;
    Ref<Item> loadedPrefab;
};

struct ItemsConfigsRepository : Asset {
    static void Describe(Type<ItemsConfigsRepository>& type);

    /// The first with that id, or nothing.
    Ref<ItemConfig> GetItem(const std::string& itemID);

    std::vector<ItemConfig> inventoryComponentConfigs;
};

/// The playthrough's own copy of the item definitions.
class ItemDatabase : public ResourceManagement::LoadUnit {
public:
    Task<> LoadAsync() override;

    std::vector<ItemConfig>& AllItems() const { return _configsRepository->inventoryComponentConfigs; }
    /// Fails for an unknown id.
    ItemConfig& GetItemConfig(const std::string& itemID) const;

private:
    Owned<ItemsConfigsRepository> _configsRepository;
};

} // namespace CodeBase::Inventory
