#pragma once

#include "CodeBase/Flow/Graph/SceneFlowGraphSystem.h"
#include "CodeBase/Inventory/ItemFactory.h"
#include "CodeBase/Inventory/Storage/InventoryStorage.h"
#include "CodeBase/Player/PlayerInterfaces.h"

namespace CodeBase::Inventory {

class IInventorySystem : public virtual Interface {
public:
    /// Shows the panel, or hides it and puts the selected item away.
    virtual void SetActive(bool active) = 0;

    Event<Item&> OnItemSpawned, OnItemDespawned;
};

/// One level's items: it places those that the player neither holds nor has used up, removes those that are taken,
/// and brings back those that leave the inventory.
class InventorySystem : public virtual IInventorySystem,
                        public virtual IItemLoader,
                        public ResourceManagement::LoadUnit,
                        public Flow::Constructed {
public:
    InventorySystem(ItemFactory& factory, Player::IObjectSocket& socket, Flow::ISceneFlowGraphSystem& graphs,
                    InventoryStorage& storage, ItemDatabase& database,
                    ResourceManagement::ILoadingService& loadingService, IInventoryViewProxy& view,
                    Flow::ComponentsRegistry& registry);

    Task<> LoadAsync() override;
    void Construct() override { _storage.SetLoadItemMethod(*this); }
    void SetActive(bool active) override;
    Task<> LoadConfigAsync(Ref<ItemConfig> config) override { return _loadingService.LoadAsync(config); }

    bool TryDropItem(const std::string& itemID) { return _storage.TryDropItem(itemID); }
    bool HasItem(const std::string& itemID) const { return _storage.HasItem(itemID); }
    /// The object last made for that id in this level.
    Item& GetItem(const std::string& itemID) const { return *_items.at(itemID); }

private:
    void RegisterItem(Item& item);
    Task<> ItemPicked(Ref<Item> item);
    Task<> RemoveItem(std::string itemID);

    ItemFactory& _factory;
    Player::IObjectSocket& _socket;
    Flow::ISceneFlowGraphSystem& _graphs;
    InventoryStorage& _storage;
    ItemDatabase& _database;
    ResourceManagement::ILoadingService& _loadingService;
    IInventoryViewProxy& _view;
    Flow::ComponentsRegistry& _registry;
    std::map<std::string, Ref<Item>> _items;
};

} // namespace CodeBase::Inventory
