/*
 * Mirrors the storage in the player's hand. Four storage events drive it: a selectable item that
 * is added gets an inactive object under the pivot, selection and deselection show or hide that
 * object, and removal destroys it. Building, showing and hiding are also passed on to all item
 * handlers.
 */
#include "CodeBase/Inventory/Selectable/SelectableItemsHandler.h"

#include "CodeBase/Inventory/Selectable/Flashlight.h"

namespace CodeBase::Inventory {

void SelectableItemsHandler::Construct() {
    _storage.OnItemAdded.Subscribe(this, &SelectableItemsHandler::AddItem);
    _storage.OnItemRemoved.Subscribe(this, &SelectableItemsHandler::RemoveItem);
    _storage.OnItemSelected.Subscribe(this, &SelectableItemsHandler::SelectItem);
    _storage.OnItemDeselected.Subscribe(this, &SelectableItemsHandler::DeselectItem);
}

bool SelectableItemsHandler::IsLitInHand(const std::string& itemID) const {
    const auto found = _items.find(itemID);
    // An id without an object, or an item with another behaviour, gives null and so counts as not
    // lit.
    const auto* torch =
        found == _items.end() ? nullptr : dynamic_cast<const FlashlightUseBehaviour*>(&found->second->UseBehaviour());
    return torch && torch->IsLit();
}

void SelectableItemsHandler::AddItem(const std::string& itemID) {
    const ItemConfig& config = _database.GetItemConfig(itemID);
    // A second item of the same id shares the first one's object.
    if (!config.isSelectable || _items.contains(itemID))
        return;
    const Ref<SelectableItem> prefab = config.loadedPrefab.As<SelectableItem>();
    if (!prefab)
        throw Error("The template of the item \"{}\" has no SelectableItem", itemID);
    SelectableItem& item = Instantiate(*prefab, &_pivot.ItemPivot());
    item.ConstructAsSelectable(_pivot.ItemPivot());
    _items.emplace(itemID, item);
    for (const auto& handler : _handlers)
        handler->InitItem(item.UseBehaviour(), item);
}

void SelectableItemsHandler::RemoveItem(const std::string& itemID) {
    // Another slot may still hold the same id; the shared object goes only with the last one.
    if (_storage.HasItem(itemID))
        return;
    // Taken out of the map before it is destroyed, so no later lookup finds it; an unknown id
    // gives an empty handle.
    if (const auto entry = _items.extract(itemID))
        Destroy(entry.mapped()->Owner());
}

// The storage always deselects one item before it selects another.
void SelectableItemsHandler::SelectItem(const std::string& itemID) {
    if (!_items.contains(itemID))
        return;
    SelectableItem& item = *_items.at(itemID);
    // The handlers are set back first and told of the selection only once the object is active, so
    // they find the item already equipped.
    for (const auto& handler : _handlers)
        handler->Unselect(item.UseBehaviour());
    item.Select();
    for (const auto& handler : _handlers)
        handler->Select(item.UseBehaviour());
}

void SelectableItemsHandler::DeselectItem(const std::string& itemID) {
    if (!_items.contains(itemID))
        return;
    SelectableItem& item = *_items.at(itemID);
    item.Deselect();
    for (const auto& handler : _handlers)
        handler->Unselect(item.UseBehaviour());
}

} // namespace CodeBase::Inventory
