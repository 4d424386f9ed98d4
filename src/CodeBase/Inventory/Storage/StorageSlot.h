#pragma once

#include "CodeBase/Inventory/Configs/ItemDatabase.h"
#include "CodeBase/Inventory/UI/InventorySlotView.h"

namespace CodeBase::Inventory {

/// Room for one item, which it shows in its widget.
class StorageSlot : public virtual Object {
public:
    void Init(InventorySlotView& view);

    bool IsEmpty() const { return !_config; }
    bool IsSelected() const { return _isSelected; }
    bool Holds(const std::string& itemID) const { return _config && _config->itemID == itemID; }
    const Ref<ItemConfig>& Config() const { return _config; }

    /// An empty slot cannot be selected.
    void Select();
    void Unselect();
    void AddItem(ItemConfig& config);
    void Reset();
    /// Like `Reset`, for a slot that holds something.
    void RemoveItem() {
        if (!IsEmpty())
            Reset();
    }

    /// The widget was clicked while the slot held an item.
    Event<StorageSlot&> OnSelect;

private:
    Ref<InventorySlotView> _view;
    Ref<ItemConfig> _config;
    bool _isSelected = false;
};

} // namespace CodeBase::Inventory
