#pragma once

#include "CodeBase/Flow/Graph/Components.h"
#include "CodeBase/Flow/Graph/GraphComponent.h"
#include "CodeBase/StringDatabase/StringDatabaseValue.h"

namespace CodeBase::Inventory {

/// One of the looks in an item's template.
class ItemSkin : public Component {
public:
    static void Describe(Type<ItemSkin>& type);

    const std::string& SkinID() const { return skinID; }

private:
    std::string skinID;
};

/// The root of an item's template. Its own graph says what taking it does.
class Item : public Component {
public:
    static void Describe(Type<Item>& type);

    const std::string& ConfigID() const { return configID.Value(); }
    Flow::GraphComponent& GraphComponent() const { return *graphComponent; }
    Flow::ManualStartFlowComponent& StartFlowComponent() const { return *manualStartFlowComponent; }
    /// Keeps the skin of that id, or else the default one, and destroys the others.
    void ApplyVisual(const std::string& skinID);

private:
    StringDatabase::ItemID configID;
    Ref<Flow::GraphComponent> graphComponent;
    Ref<Flow::ManualStartFlowComponent> manualStartFlowComponent;
    Ref<ItemSkin> defaultSkin;
    RefList<ItemSkin> skins;
};

} // namespace CodeBase::Inventory
