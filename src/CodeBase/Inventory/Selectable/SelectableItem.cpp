/*
 * Turns a built item into its hand-held form and shows or hides it, telling the use behaviour each
 * time. ConstructAsSelectable leaves the object inactive, so Select has to bring it out.
 */
#include "CodeBase/Inventory/Selectable/SelectableItem.h"

namespace CodeBase::Inventory {

void ItemUseBehaviour::Describe(Type<ItemUseBehaviour>& type) {
    type.Base<Component>().Method("OnUse", &ItemUseBehaviour::OnUse);
}

void SelectableItem::Describe(Type<SelectableItem>& type) {
    type.Base<Item>()
        .Field("rb", &SelectableItem::rb)
        .Field("posOffset", &SelectableItem::posOffset)
        .Field("rotOffset", &SelectableItem::rotOffset)
        .Field("itemUseBehaviour", &SelectableItem::itemUseBehaviour);
}

void SelectableItem::ConstructAsSelectable(const SceneObject& pivot) {
    Owner().SetActive(false);
    rb->SetKinematic(true);
    // In the hand it must neither push things nor catch the player's clicks.
    for (const auto& collider : Owner().GetComponentsInChildren<Collider>())
        collider->SetEnabled(false);
    // The offsets are in the pivot's frame: with both at zero the item takes the pivot's own
    // position and rotation.
    Owner().SetPositionAndRotation(pivot.TransformPoint(posOffset), pivot.Rotation() * FromEuler(rotOffset));
}

void SelectableItem::Select() {
    Owner().SetActive(true);
    itemUseBehaviour->OnEquip();
}

void SelectableItem::Deselect() {
    Owner().SetActive(false);
    // The object is already inactive here, so a behaviour must not count on being active; the
    // flashlight tests its light's own switch and can still click.
    itemUseBehaviour->OnUnequip();
}

} // namespace CodeBase::Inventory
