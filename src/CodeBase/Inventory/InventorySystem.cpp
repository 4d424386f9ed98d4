/*
 * Moves items between the level and the inventory. The constructor subscribes to the factory and
 * the storage before LoadAsync places anything, so that each item the factory reports gets
 * registered. Picking an item up destroys its object a frame later, and an item that leaves the
 * storage is made anew at the player's socket.
 */
#include "CodeBase/Inventory/InventorySystem.h"

#include "CodeBase/Utility/CollectionExtensions.h"

namespace CodeBase::Inventory {

InventorySystem::InventorySystem(ItemFactory& factory, Player::IObjectSocket& socket,
                                 Flow::ISceneFlowGraphSystem& graphs, InventoryStorage& storage, ItemDatabase& database,
                                 ResourceManagement::ILoadingService& loadingService, IInventoryViewProxy& view,
                                 Flow::ComponentsRegistry& registry)
    : _factory(factory), _socket(socket), _graphs(graphs), _storage(storage), _database(database),
      _loadingService(loadingService), _view(view), _registry(registry) {
    factory.OnItemCreated.Subscribe(this, &InventorySystem::RegisterItem);
    storage.OnItemPicked.Subscribe(this, &InventorySystem::ItemPicked);
    storage.OnItemRemoved.Subscribe(this, &InventorySystem::RemoveItem);
}

Task<> InventorySystem::LoadAsync() {
    for (ItemConfig& config : _database.AllItems()) {
        if (_storage.IsItemDeleted(config.itemID) || _storage.HasItem(config.itemID))
            continue;
        RefList<SpawnPoint> points = _registry.Get<SpawnPoint>();
        std::erase_if(points, [&](const auto& point) { return point->Data().itemID != config.itemID; });
        const Ref<SpawnPoint>* point = Utility::RandomItem(points);
        // An item with no spawn point of its own in this level is not placed.
        if (!point)
            continue;
        // The chosen point lies inside the local list, which is kept in the coroutine's frame and
        // so outlasts this wait.
        co_await LoadConfigAsync(config);
        if (config.loadedPrefab)
            _factory.SpawnItem(config, **point);
    }
}

void InventorySystem::SetActive(bool active) {
    if (active) {
        _view.Show();
    } else {
        _view.Hide();
        _storage.Unselect();
    }
}

void InventorySystem::RegisterItem(Item& item) {
    _graphs.Register(item.GraphComponent());
    _items[item.ConfigID()] = item;
    // Raised last, so that listeners already find the item through GetItem and its graph
    // registered.
    OnItemSpawned(item);
}

Task<> InventorySystem::ItemPicked(Ref<Item> item) {
    // The item's own graph is still running.
    co_await NextFrame();
    // The object may have been destroyed during the wait.
    if (!item)
        co_return;
    _graphs.Unregister(item->GraphComponent());
    // Listeners still get a live object, because Destroy comes after them.
    OnItemDespawned(*item);
    Destroy(item->Owner());
}

// Brings an item that has left the storage back into the level. The id is taken by value, because
// the coroutine can outlive the caller's string while the config loads.
Task<> InventorySystem::RemoveItem(std::string itemID) {
    ItemConfig& config = _database.GetItemConfig(itemID);
    co_await LoadConfigAsync(config);
    _factory.SpawnItem(config, _socket.SocketTransform());
}

} // namespace CodeBase::Inventory
