/*
 * Holds the slots of the inventory bar and tells listeners what happens to them. An item arrives
 * by pickup or by id, is first tried as the last part of a recipe, and otherwise goes into a slot;
 * if none is free, the selected item gives way, or else the first. Slots are emptied through
 * Vacate, which fixes the order of the events, and SelectNewSlot deselects the old slot before it
 * selects another.
 */
#include "CodeBase/Inventory/Storage/InventoryStorage.h"

#include "CodeBase/Utility/Log.h"

namespace CodeBase::Inventory {

// Gives the first match in slot order, or null. std::invoke lets callers pass a member function
// such as &StorageSlot::IsEmpty as well as a lambda.
template <class Predicate>
StorageSlot* InventoryStorage::FindSlot(Predicate matches) const {
    for (const auto& slot : _slots)
        if (std::invoke(matches, *slot))
            return slot.get();
    return nullptr;
}

StorageSlot* InventoryStorage::SlotOf(const std::string& itemID) const {
    return FindSlot([&](const StorageSlot& slot) { return slot.Holds(itemID); });
}

void InventoryStorage::Construct() {
    if (!_slots.empty())
        return;
    while (SlotCount() < Utility::RuntimeConstants::GameConfigs::InventorySlotsCount)
        AddSlot();
    _view.OnAddSlot().Subscribe(this, &InventoryStorage::RewardedAddSlot);
}

void InventoryStorage::AddSlot() {
    // Owned by pointer, so the slot keeps its address when the list grows; the view is given a
    // reference to it.
    StorageSlot& slot = *_slots.emplace_back(MakeOwned<StorageSlot>());
    slot.OnSelect.Subscribe(this, &InventoryStorage::SelectNewSlot);
    _view.AddAdditionalSlot(slot);
}

void InventoryStorage::RewardedAddSlot() {
    if (_rewardedSlotAdded)
        return;
    // An ad that earns nothing leaves the flag and the button as they were, so the player can try
    // again.
    _ads.ShowRewardedAd({this, [this](bool earned) {
                             // Several requests may have been under way at once.
                             if (!earned || std::exchange(_rewardedSlotAdded, true))
                                 return;
                             _view.HideAddSlotBtn();
                             AddSlot();
                         }});
}

void InventoryStorage::PickupItem(Item& item) {
    ItemConfig& config = _database.GetItemConfig(item.ConfigID());
    OnItemPicked(item);
    if (!TryCraftItem(config.itemID))
        AddNewItemInSlot(config);
}

void InventoryStorage::AddNewItem(const std::string& itemID) {
    ItemConfig& config = _database.GetItemConfig(itemID);
    if (!TryCraftItem(itemID))
        LoadAndStore(config);
}

Task<> InventoryStorage::LoadAndStore(Ref<ItemConfig> config) {
    if (!_loader) {
        Utility::Log::Inventory.E("Failed to load config");
        co_return;
    }
    co_await _loader->LoadConfigAsync(config);
    AddNewItemInSlot(*config);
}

// The arriving item counts as held although it is in no slot. With a recipe of a and b and b held,
// a arriving deletes b and adds the product, and true tells the caller not to store a. AddNewItem
// checks the product in turn, so one arrival can set off a chain.
bool InventoryStorage::TryCraftItem(const std::string& itemID) {
    if (!_crafting.HasRelatedReceipts(itemID))
        return false;
    for (const ItemCraftConfig* recipe : _crafting.GetCraftReceipts(itemID)) {
        if (!std::ranges::all_of(recipe->parts, [&](const auto& part) { return part == itemID || HasItem(part); }))
            continue;
        for (const std::string& part : recipe->parts)
            if (part != itemID)
                TryDeleteItem(part);
        AddNewItem(recipe->itemID);
        return true;
    }
    return false;
}

void InventoryStorage::AddNewItemInSlot(ItemConfig& config) {
    StorageSlot* slot = FindSlot(&StorageSlot::IsEmpty);
    // A listener that hears of the eviction may fill the slot again.
    while (!slot) {
        StorageSlot* selected = FindSlot(&StorageSlot::IsSelected);
        Vacate(selected ? *selected : *_slots.front(), OnItemRemoved);
        slot = FindSlot(&StorageSlot::IsEmpty);
    }
    slot->AddItem(config);
    // A listener may empty the slot during this event, as BerryShooterHandler does with a berry,
    // so the rest reads config and not the slot.
    OnItemAdded(config.itemID);
    _sfx.PlaySfxAsync(Settings::SfxType::TakeObject);
    // What went into the bar says what it is, as a selected item does: taken, made or given.
    _view.ShowMessage(config.itemKey);
}

bool InventoryStorage::TryDeleteItem(const std::string& configID) {
    StorageSlot* slot = SlotOf(configID);
    if (!slot) {
        Utility::Log::Default.W("item slot not found");
        return false;
    }
    _deletedItems.insert(configID);
    Vacate(*slot, OnItemDeleted);
    return true;
}

bool InventoryStorage::TryDropItem(const std::string& itemID) {
    StorageSlot* slot = SlotOf(itemID);
    if (slot)
        Vacate(*slot, OnItemRemoved);
    return slot != nullptr;
}

// The id and the selection are read before Reset empties the slot. Listeners are told afterwards,
// so that HasItem already gives them the new state. Deselection comes first, since
// SelectableItemsHandler can hide only an item whose object it still has.
void InventoryStorage::Vacate(StorageSlot& slot, const ItemIdEvent& event) {
    const std::string itemID = slot.Config()->itemID;
    const bool wasSelected = slot.IsSelected();
    slot.Reset();
    if (wasSelected)
        OnItemDeselected(itemID);
    event(itemID);
}

// Without a selection the first filled slot stands in; null means that the bar is empty.
Ref<ItemConfig> InventoryStorage::GetSelectedItemConfig() const {
    const StorageSlot* slot = FindSlot(&StorageSlot::IsSelected);
    if (!slot)
        slot = FindSlot(std::not_fn(&StorageSlot::IsEmpty));
    return slot ? slot->Config() : nullptr;
}

void InventoryStorage::SelectNewSlot(StorageSlot& slot) {
    // Remembered before Unselect clears it: choosing the selected slot again only puts its item
    // away, and so does choosing an empty one.
    const bool wasSelected = slot.IsSelected();
    Unselect();
    if (wasSelected || slot.IsEmpty())
        return;
    const Ref<ItemConfig> config = slot.Config();
    slot.Select();
    OnItemSelected(config->itemID);
    _view.ShowMessage(config->itemKey);
}

void InventoryStorage::Unselect() {
    if (StorageSlot* slot = FindSlot(&StorageSlot::IsSelected)) {
        slot->Unselect();
        OnItemDeselected(slot->Config()->itemID);
    }
}

void InventoryStorage::OnNumberButtonPerformed(int number) {
    if (number == 0 || _slots.empty())
        return;
    // With 4 slots, 1 to 4 choose a slot, 5 asks for the extra one and 6 falls back to the first.
    if (number == SlotCount() + 1)
        RewardedAddSlot();
    else
        SelectNewSlot(*_slots[number <= SlotCount() ? number - 1 : 0]);
}

// Steps through the filled slots and then to none. With items in slots 1 and 3 and the first
// selected, successive calls choose 3, nothing, then 1.
void InventoryStorage::OnNextButtonPerformed() {
    const StorageSlot* selected = FindSlot(&StorageSlot::IsSelected);
    bool passed = !selected;
    for (const auto& slot : _slots) {
        if (passed && !slot->IsEmpty())
            return SelectNewSlot(*slot);
        passed = passed || slot.get() == selected;
    }
    Unselect();
}

} // namespace CodeBase::Inventory
