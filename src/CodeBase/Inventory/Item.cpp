/*
 * Registers the item types' fields by name and strips a spawned item down to one look by
 * destroying the objects of the others.
 */
#include "CodeBase/Inventory/Item.h"

namespace CodeBase::Inventory {

void ItemSkin::Describe(Type<ItemSkin>& type) {
    type.Base<Component>().Field("skinID", &ItemSkin::skinID);
}

void Item::Describe(Type<Item>& type) {
    type.Base<Component>()
        .Field("configID", &Item::configID)
        .Field("graphComponent", &Item::graphComponent)
        .Field("manualStartFlowComponent", &Item::manualStartFlowComponent)
        .Field("defaultSkin", &Item::defaultSkin)
        .Field("skins", &Item::skins);
}

// Works once per item: the list is emptied here, so a later call changes nothing. With skins a and
// b, "b" destroys the default and a, while an empty or unknown id destroys a and b.
void Item::ApplyVisual(const std::string& skinID) {
    const auto chosen = std::ranges::find(skins, skinID, [](const auto& skin) { return skin->SkinID(); });
    if (!skinID.empty() && chosen != skins.end()) {
        skins.erase(chosen);
        if (defaultSkin)
            Destroy(defaultSkin->Owner());
    }
    for (const auto& skin : std::exchange(skins, {}))
        Destroy(skin->Owner());
}

} // namespace CodeBase::Inventory
