/*
 * Binds the slot widget's scene fields and fills in its number and item picture.
 */
#include "CodeBase/Inventory/UI/InventorySlotView.h"

namespace CodeBase::Inventory {

void InventorySlotView::Describe(Type<InventorySlotView>& type) {
    type.Base<Component>()
        .Field("selection", &InventorySlotView::selection)
        .Field("preview", &InventorySlotView::preview)
        .Field("number", &InventorySlotView::number);
}

void InventorySlotView::SetNumber(std::size_t value) {
    // The label is optional: a widget without one skips the number, while the selection and the
    // preview are used unchecked.
    if (number)
        number->SetText(std::to_string(value));
}

void InventorySlotView::ItemAdded(const Ref<Texture>& sprite) {
    preview->SetSprite(sprite);
    preview->Owner().SetActive(true);
}

} // namespace CodeBase::Inventory
