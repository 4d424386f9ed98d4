/*
 * Keeps one slot's item and selection in step with its widget. Init has to come first, since the
 * other methods call the view without checking it.
 */
#include "CodeBase/Inventory/Storage/StorageSlot.h"

namespace CodeBase::Inventory {

void StorageSlot::Init(InventorySlotView& view) {
    _view = view;
    view.OnSelect.Subscribe(this, [this] {
        if (!IsEmpty())
            OnSelect(*this);
    });
}

void StorageSlot::Select() {
    if (IsEmpty())
        return;
    _isSelected = true;
    _view->Select();
}

void StorageSlot::Unselect() {
    _isSelected = false;
    _view->UnSelect();
}

void StorageSlot::AddItem(ItemConfig& config) {
    _config = config;
    _view->ItemAdded(config.loadedSprite);
}

void StorageSlot::Reset() {
    // Unselecting here keeps an emptied slot from staying marked as selected.
    Unselect();
    _config = nullptr;
    _view->ItemRemoved();
}

} // namespace CodeBase::Inventory
