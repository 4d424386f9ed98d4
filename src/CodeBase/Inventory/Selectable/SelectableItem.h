#pragma once

#include "CodeBase/Inventory/Item.h"
#include "Engine/Physics/Rigidbody.h"

namespace CodeBase::Inventory {

/// What an item does in the player's hand.
class ItemUseBehaviour : public Component {
public:
    static void Describe(Type<ItemUseBehaviour>& type);

    virtual void OnUse() {}
    virtual void OnEquip() {}
    virtual void OnUnequip() {}
};

/// An item whose template serves both on the floor and in the hand.
class SelectableItem : public Item {
public:
    static void Describe(Type<SelectableItem>& type);

    ItemUseBehaviour& UseBehaviour() const { return *itemUseBehaviour; }
    /// Turns a new child of the pivot into the hand-held form, put away.
    void ConstructAsSelectable(const SceneObject& pivot);
    void Select();
    void Deselect();
    void Use() { itemUseBehaviour->OnUse(); }

private:
    Ref<Rigidbody> rb;
    Vec3 posOffset{0};
    Vec3 rotOffset{0};
    Ref<ItemUseBehaviour> itemUseBehaviour;
};

} // namespace CodeBase::Inventory
