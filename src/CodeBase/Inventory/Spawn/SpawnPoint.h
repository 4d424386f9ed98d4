#pragma once

#include "CodeBase/Interactive/InteractiveComponent.h"
#include "CodeBase/Inventory/Item.h"

namespace CodeBase::Inventory {

class InventorySystem;

struct SpawnPointData {
    static void Describe(Type<SpawnPointData>& type);

    std::string itemID;
    std::int64_t pointID = 0;
    std::string sceneName;
};

/// A place where an item may lie. A click on it starts the graph of the item that does.
class SpawnPoint : public Flow::AutoRegisterBehaviour {
public:
    static void Describe(Type<SpawnPoint>& type);

    const SpawnPointData& Data() const { return data; }
    const Ref<BoxCollider>& Collider() const { return col; }
    void SetItem(Item& item);

private:
    void Init(InventorySystem& system);
    /// Whether a click would give the item, or take it back.
    bool HasSomethingToDo() const;
    void HandleInteraction();
    void LayDown(Item& item);

    SpawnPointData data;
    Ref<BoxCollider> col;
    Ref<Interactive::InteractiveComponent> component;
    bool canTakeItemBack = false;
    Ref<InventorySystem> _system;
    Ref<Item> _item;
    std::string _itemID; ///< Stays when the item is taken.
};

} // namespace CodeBase::Inventory
