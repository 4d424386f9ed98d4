/*
 * Makes the inventory usable from flow graphs. Action nodes make a change when run, branch nodes
 * ask a service and pass the answer on when a parent's state changes, and ItemAdded listens to the
 * storage callbacks and fires by itself. The nodes keep only an id or a reference to an item and
 * leave the work to the service they are bound to.
 */
#include "CodeBase/Flow/Graph/Nodes.h"
#include "CodeBase/Inventory/Register.h"
#include "CodeBase/Inventory/Selectable/SelectableItemsHandler.h"
#include "CodeBase/Inventory/Storage/InventoryStorage.h"

namespace CodeBase::Inventory {

namespace {

using namespace Flow;

struct AddItem : ActionNode, ServiceNode<IAddItemSystem> {
    static void Describe(Type<AddItem>& type) { type.Base<BaseNode>().Field("itemID", &AddItem::itemID); }
    void Run() override { Service().AddNewItem(itemID); }

    std::string itemID;
};

struct HasItem : BranchNode, ServiceNode<InventoryStorage>, virtual IReactiveNode {
    static void Describe(Type<HasItem>& type) { type.Base<BranchNode>().Field("itemID", &HasItem::itemID); }
    // The answer is read anew at each notification from a parent, whose own state is ignored.
    void ParentStateChanged(BaseNode&, bool) override {
        const bool isHeld = Service().HasItem(itemID);
        Branch(isHeld, isHeld);
    }

    std::string itemID;
};

/// Whether the player holds the torch out, shining on what is before them.
struct ItemLit : BranchNode, ServiceNode<SelectableItemsHandler>, virtual IReactiveNode {
    static void Describe(Type<ItemLit>& type) { type.Base<BranchNode>().Field("itemID", &ItemLit::itemID); }
    void ParentStateChanged(BaseNode&, bool) override {
        const bool isLit = Service().IsLitInHand(itemID);
        Branch(isLit, isLit);
    }

    std::string itemID;
};

/// Takes an item out of the level.
struct Inventory : ActionNode, ExposedReferenceNode<Item>, ServiceNode<IAddItemSystem> {
    // AddItem names an item by its id; this hands over the object itself, so the reference must
    // resolve.
    void Run() override { Service().PickupItem(*ResolvedReference()); }
};

struct ItemAdded : ServiceNode<IStorageCallbacks> {
    static void Describe(Type<ItemAdded>& type) { type.Base<BaseNode>().Field("itemConfig", &ItemAdded::itemConfig); }
    void OnContext() override {
        // The event is raised for other items too, so the node filters by id; itemConfig holds
        // that id, not a config object.
        Service().OnItemAdded.Subscribe(this, [this](const std::string& itemID) {
            if (itemID == itemConfig)
                NotifyExecuted();
        });
    }

    std::string itemConfig;
};

struct RemoveItem : ServiceNode<IRemoveItemSystem>, virtual IReactiveNode {
    static void Describe(Type<RemoveItem>& type) { type.Base<BaseNode>().Field("itemID", &RemoveItem::itemID); }
    // The result of TryDeleteItem goes on with the notification, so the graph learns whether the
    // item was there.
    void ParentStateChanged(BaseNode&, bool) override { NotifyExecuted(Service().TryDeleteItem(itemID)); }

    std::string itemID;
};

} // namespace

void RegisterInventoryNodes(Runtime& runtime) {
    runtime.Types().Add<AddItem, HasItem, Inventory, ItemAdded, ItemLit, RemoveItem>();
}

} // namespace CodeBase::Inventory
