#pragma once

#include "CodeBase/Inventory/Selectable/SelectableItem.h"
#include "CodeBase/Inventory/Storage/InventoryStorage.h"
#include "CodeBase/Player/PlayerInterfaces.h"

namespace CodeBase::Inventory {

/// A service behind one kind of hand-held item. It hears of all of them and picks out its own.
class IItemHandler : public virtual Interface {
public:
    virtual void InitItem(ItemUseBehaviour& item, SelectableItem& selectableItem) = 0;
    virtual void Select(ItemUseBehaviour& item) = 0;
    virtual void Unselect(ItemUseBehaviour& item) = 0;
};

/// Keeps one object in the player's hand for each id that has a hand-held form, and shows the selected one.
class SelectableItemsHandler : public Flow::Constructed, public virtual Flow::IGraphContext {
public:
    SelectableItemsHandler(ItemDatabase& database, InventoryStorage& storage, Player::IItemPivot& pivot,
                           RefList<IItemHandler> handlers)
        : _database(database), _storage(storage), _pivot(pivot), _handlers(std::move(handlers)) {}

    void Construct() override;
    /// Whether the item is a torch that the player holds taken out, shining.
    bool IsLitInHand(const std::string& itemID) const;

private:
    void AddItem(const std::string& itemID);
    void RemoveItem(const std::string& itemID);
    void SelectItem(const std::string& itemID);
    void DeselectItem(const std::string& itemID);

    ItemDatabase& _database;
    InventoryStorage& _storage;
    Player::IItemPivot& _pivot;
    RefList<IItemHandler> _handlers;
    std::map<std::string, Ref<SelectableItem>> _items;
};

} // namespace CodeBase::Inventory
