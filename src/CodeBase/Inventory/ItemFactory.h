/*
 * Instantiates an item's loaded template, either into a spawn point or at the pose of a scene
 * object, then announces it through OnItemCreated. The template must be loaded beforehand, since
 * both overloads dereference it.
 */
#pragma once

#include "CodeBase/Inventory/Configs/ItemDatabase.h"
#include "CodeBase/Inventory/Spawn/SpawnPoint.h"

namespace CodeBase::Inventory {

/// Makes the objects of loaded items.
class ItemFactory : public virtual Object {
public:
    void SpawnItem(const ItemConfig& config, SpawnPoint& point) const {
        Item& item = Instantiate(*config.loadedPrefab);
        item.ApplyVisual("");
        point.SetItem(item);
        OnItemCreated(item);
    }

    void SpawnItem(const ItemConfig& config, const SceneObject& place) const {
        OnItemCreated(Instantiate(*config.loadedPrefab, place.Position(), place.Rotation()));
    }

    Event<Item&> OnItemCreated;
};

} // namespace CodeBase::Inventory
