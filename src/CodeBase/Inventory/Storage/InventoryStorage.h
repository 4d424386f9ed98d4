#pragma once

#include "CodeBase/Ad/AdServices.h"
#include "CodeBase/Flow/LifeCycle.h"
#include "CodeBase/Input/Listeners.h"
#include "CodeBase/Inventory/Configs/InventoryCraftSystem.h"
#include "CodeBase/Inventory/UI/InventoryView.h"
#include "CodeBase/Settings/SfxService.h"

#include <set>

namespace CodeBase::Inventory {

using ItemIdEvent = Event<const std::string&>;

class IAddItemSystem : public virtual Flow::IGraphContext, public virtual Flow::IFlowSystem {
public:
    virtual void PickupItem(Item& item) = 0;
    /// The item may arrive some frames later, once it is loaded.
    virtual void AddNewItem(const std::string& itemID) = 0;
};

class IRemoveItemSystem : public virtual Flow::IGraphContext, public virtual Flow::IFlowSystem {
public:
    /// Uses the item up: no later level of the playthrough places it again. False if it is not held.
    virtual bool TryDeleteItem(const std::string& configID) = 0;
};

class IStorageCallbacks : public virtual Flow::IGraphContext, public virtual Flow::IFlowSystem {
public:
    ItemIdEvent OnItemAdded;
    /// The item left the inventory without being used up, and goes back into the level.
    ItemIdEvent OnItemRemoved;
};

class IItemLoader : public virtual Interface {
public:
    virtual Task<> LoadConfigAsync(Ref<ItemConfig> config) = 0;
};

/// The playthrough's inventory. An arriving item completes a recipe if it can, and otherwise takes a slot.
class InventoryStorage : public Input::NumberActionsListener,
                         public Flow::Constructed,
                         public virtual IAddItemSystem,
                         public virtual IRemoveItemSystem,
                         public virtual IStorageCallbacks {
public:
    InventoryStorage(ItemDatabase& database, Settings::ISfxService& sfx, InventoryViewProxy& view,
                     InventoryCraftSystem& crafting, Ad::IRewardedAdHandler& ads)
        : _database(database), _sfx(sfx), _view(view), _crafting(crafting), _ads(ads) {}

    void Construct() override;
    /// The loader is a level's, and is forgotten when that level ends.
    void SetLoadItemMethod(IItemLoader& loader) { _loader = loader; }

    void PickupItem(Item& item) override;
    void AddNewItem(const std::string& itemID) override;
    bool TryDeleteItem(const std::string& configID) override;
    bool TryDropItem(const std::string& itemID);

    bool HasItem(const std::string& itemID) const { return SlotOf(itemID) != nullptr; }
    bool IsItemDeleted(const std::string& itemID) const { return _deletedItems.contains(itemID); }
    int SlotCount() const { return static_cast<int>(_slots.size()); }
    /// The selected item, or else the first one held, or nothing.
    Ref<ItemConfig> GetSelectedItemConfig() const;

    /// Choosing the selected slot or an empty one only puts the selected item away.
    void SelectNewSlot(StorageSlot& slot);
    void Unselect();
    /// Offers the one extra slot for an advertisement.
    void RewardedAddSlot();

    Event<Item&> OnItemPicked;
    ItemIdEvent OnItemDeleted, OnItemSelected, OnItemDeselected;

private:
    void OnNumberButtonPerformed(int number) override;
    /// Takes out the next item held; after the last, the hands are empty.
    void OnNextButtonPerformed() override;

    template <class Predicate>
    StorageSlot* FindSlot(Predicate matches) const;
    StorageSlot* SlotOf(const std::string& itemID) const;
    void AddSlot();
    bool TryCraftItem(const std::string& itemID);
    Task<> LoadAndStore(Ref<ItemConfig> config);
    void AddNewItemInSlot(ItemConfig& config);
    /// Empties the slot and announces its item through `event`.
    void Vacate(StorageSlot& slot, const ItemIdEvent& event);

    ItemDatabase& _database;
    Settings::ISfxService& _sfx;
    InventoryViewProxy& _view;
    InventoryCraftSystem& _crafting;
    Ad::IRewardedAdHandler& _ads;
    Ref<IItemLoader> _loader;
    std::vector<Owned<StorageSlot>> _slots;
    std::set<std::string> _deletedItems;
    bool _rewardedSlotAdded = false;
};

} // namespace CodeBase::Inventory
