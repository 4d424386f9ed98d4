/*
 * Builds one widget per storage slot, connects the two, and shows timed messages over the row. The
 * add-slot button merely raises an event here; the slot itself comes in later through AddSlot.
 */
#include "CodeBase/Inventory/UI/InventoryView.h"

namespace CodeBase::Inventory {

void InventoryView::Describe(Type<InventoryView>& type) {
    type.Base<UiPanel>()
        .Field("messageView", &InventoryView::messageView)
        .Field("contentPlace", &InventoryView::contentPlace)
        .Field("prefab", &InventoryView::prefab)
        .Field("addSlotBtn", &InventoryView::addSlotBtn)
        .Field("crosshair", &InventoryView::crosshair);
}

void InventoryView::OnCreate() {
    messageView->Hide();
    addSlotBtn->OnClick.Subscribe(this, [this] { OnAddSlot(); });
}

void InventoryView::Init(const RefList<StorageSlot>& slots) {
    messageView->Hide();
    for (const auto& slot : slots)
        AddSlot(*slot);
}

void InventoryView::AddSlot(StorageSlot& slot) {
    InventorySlotView& widget = Instantiate(*prefab, &*contentPlace);
    // The add-slot button stays last.
    const std::size_t index = contentPlace->Children().size() - 2;
    // If contentPlace holds three widgets and the button, the new child makes five: it gets index
    // 3 and number 4, and the button moves to index 4.
    widget.Owner().SetSiblingIndex(index);
    widget.Owner().SetActive(true);
    widget.SetNumber(index + 1);
    slot.Init(widget);
}

void InventoryView::ShowMessage(const Utility::LocalizedStringWrapper& message) {
    constexpr float Seconds = 4;
    // The number keys work behind a hidden panel too, where the toast could not time itself out.
    if (IsShown())
        messageView->ShowMessage(message, Seconds);
}

void InventoryView::Hide() {
    // A message left showing could not time out behind the hidden panel and would still be there
    // when the panel returns.
    messageView->Hide();
    UiPanel::Hide();
}

void InventoryViewProxy::Construct() {
    if (!_platform.IsMobile())
        View().ShowCrosshair();
}

} // namespace CodeBase::Inventory
