#include "CodeBase/Collectibles/Register.h"

#include "CodeBase/Collectibles/CollectibleGameplayView.h"
#include "CodeBase/Collectibles/CollectibleViewerHelper.h"
#include "CodeBase/Flow/List/FlowNode.h"

namespace CodeBase::Collectibles {
namespace {

struct CollectibleNode : Flow::ExposedReferenceNode<CollectibleComponent>, Flow::ServiceNode<CollectibleService> {
    const std::string& CollectibleId() const { return ResolvedReference()->ID(); }
};

struct AddCollectibleItem : Flow::ActionNode, CollectibleNode {
    void Run() override { Service().AddNewItem(CollectibleId()); }
};

struct ShowCollectibleItemName : Flow::ActionNode, CollectibleNode {
    void Run() override { Service().ShowInspectingItem(CollectibleId()); }
};

struct IsCollectibleAdded : CollectibleNode, virtual Flow::IReactiveNode {
    static void Describe(Type<IsCollectibleAdded>& type) {
        type.Base<ExposedReferenceNode>()
            .Field("childrenTrue", &IsCollectibleAdded::childrenTrue)
            .Field("childrenFalse", &IsCollectibleAdded::childrenFalse);
    }
    void ParentStateChanged(BaseNode&, bool) override {
        NotifyExecuted(Service().IsItemCollected(CollectibleId()) ? childrenTrue : childrenFalse);
    }
    Flow::NodeLinks& Output(int port) override { return port == 0 ? childrenTrue : childrenFalse; }

    Flow::NodeLinks childrenTrue, childrenFalse;
};

// The same for the list flow.

struct CollectibleFlowNode : Flow::ComponentReferenceNode<CollectibleComponent>, Flow::SystemNode<CollectibleService> {
    const std::string& CollectibleId() const { return ResolvedComponent()->ID(); }
};

struct AddCollectibleItemNode : Flow::FlowActionNode, CollectibleFlowNode {
    static void Describe(Type<AddCollectibleItemNode>& type) { type.Base<ComponentReferenceNode>(); }
    std::string_view MenuPath() const override { return "Collectibles/Add Item"; }
    void Run() override { System().AddNewItem(CollectibleId()); }
};

struct ShowCollectibleItemNameNode : Flow::FlowActionNode, CollectibleFlowNode {
    static void Describe(Type<ShowCollectibleItemNameNode>& type) { type.Base<ComponentReferenceNode>(); }
    std::string_view MenuPath() const override { return "Collectibles/Show Item Name"; }
    void Run() override { System().ShowInspectingItem(CollectibleId()); }
};

struct IsCollectibleAddedNode : Flow::FlowBranchNode, CollectibleFlowNode, virtual Flow::IFlowReactive {
    static void Describe(Type<IsCollectibleAddedNode>& type) {
        type.Base<FlowBranchNode>().Base<ComponentReferenceNode>();
    }
    std::string_view MenuPath() const override { return "Collectibles/Is Item Added"; }
    void ParentStateChanged(FlowNode&, bool) override { Branch(System().IsItemCollected(CollectibleId())); }
};

} // namespace

void CollectiblesInstaller::Register(ContainerBuilder& builder) {
    builder.Register<CollectibleService>(Lifetime::Singleton).AsSelf().AsImplementedInterfaces();
}

void CollectiblesGameplayInstaller::Register(ContainerBuilder& builder) {
    builder.Register<CollectibleGameplayProxy>(Lifetime::Singleton).AsSelf().AsImplementedInterfaces();
}

void RegisterCollectibles(Runtime& runtime) {
    runtime.Types().Add<CollectibleComponent, CollectiblesConfigRepository, CollectibleViewerHelper>();
    runtime.Types()
        .Add<CollectiblesView, CollectibleItemButton, CollectibleViewSwipeHandler, CollectibleGameplayView>();
    runtime.Types().Add<AddCollectibleItem, ShowCollectibleItemName, IsCollectibleAdded>();
    runtime.Types().Add<AddCollectibleItemNode, ShowCollectibleItemNameNode, IsCollectibleAddedNode>();
}

} // namespace CodeBase::Collectibles
