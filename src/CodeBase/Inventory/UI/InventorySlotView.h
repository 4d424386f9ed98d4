/*
 * Draws one slot and reports clicks on it, without knowing which item it shows or whether it is
 * selected.
 */
#pragma once

#include "CodeBase/Utility/Common.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Pointer.h"
#include "Engine/UI/Text.h"

namespace CodeBase::Inventory {

class InventorySlotView : public Component, public virtual IPointerClickHandler {
public:
    static void Describe(Type<InventorySlotView>& type);

    /// The key that selects it.
    void SetNumber(std::size_t value);
    void ItemAdded(const Ref<Texture>& sprite);
    // The sprite stays set on the hidden image until the next ItemAdded replaces it.
    void ItemRemoved() { preview->Owner().SetActive(false); }
    void Select() { selection->SetActive(true); }
    void UnSelect() { selection->SetActive(false); }

    // Raised on each click, even with no item shown; StorageSlot filters out the empty case.
    Event<InventorySlotView&> OnSelect;

private:
    void OnPointerClick(const PointerEvent&) override { OnSelect(*this); }

    Ref<SceneObject> selection;
    Ref<Image> preview;
    Ref<Text> number;
};

} // namespace CodeBase::Inventory
