/*
 * Lets a spot hold an item, give it on a click and take it back. The interactive component reports
 * clicks and asks through a callback whether there is anything to do; _item tells whether
 * something lies here, and _itemID remembers which item may come back.
 */
#include "CodeBase/Inventory/Spawn/SpawnPoint.h"

#include "CodeBase/Inventory/InventorySystem.h"
#include "Engine/Physics/Rigidbody.h"

namespace CodeBase::Inventory {

void SpawnPointData::Describe(Type<SpawnPointData>& type) {
    type.Field("itemID", &SpawnPointData::itemID)
        .Field("pointID", &SpawnPointData::pointID)
        .Field("sceneName", &SpawnPointData::sceneName);
}

void SpawnPoint::Describe(Type<SpawnPoint>& type) {
    type.Base<Component>()
        .Field("data", &SpawnPoint::data)
        .Field("col", &SpawnPoint::col)
        .Field("component", &SpawnPoint::component)
        .Field("canTakeItemBack", &SpawnPoint::canTakeItemBack)
        .Inject(&SpawnPoint::Init);
}

void SpawnPoint::Init(InventorySystem& system) {
    _system = system;
    component->OnInteracted.Subscribe(this, &SpawnPoint::HandleInteraction);
    // The callback holds a reference and tests it first, as it may be asked after the point is
    // gone.
    component->SetAvailability([self = Ref<SpawnPoint>(*this)] { return self && self->HasSomethingToDo(); });
}

bool SpawnPoint::HasSomethingToDo() const {
    return _item || (canTakeItemBack && _system && _system->HasItem(_itemID));
}

void SpawnPoint::SetItem(Item& item) {
    _itemID = item.ConfigID();
    item.Owner().SetParent(&Owner());
    LayDown(item);
}

void SpawnPoint::LayDown(Item& item) {
    _item = item;
    // Only a dropped item falls: the shelf under a spot need not be solid.
    if (const auto body = item.Owner().GetComponent<Rigidbody>())
        body->SetKinematic(true);
    item.Owner().SetPositionAndRotation(Owner().Position(), Owner().Rotation());
}

// The item is let go before its graph starts, so the spot already counts as empty while the graph
// runs. A later click finds nothing lying here and puts the remembered item back, if the spot
// allows it and the drop succeeds.
void SpawnPoint::HandleInteraction() {
    if (const Ref<Item> item = std::exchange(_item, nullptr))
        item->StartFlowComponent().ManualStart();
    else if (canTakeItemBack && _system->TryDropItem(_itemID))
        LayDown(_system->GetItem(_itemID));
}

} // namespace CodeBase::Inventory
