#include "CodeBase/Collectibles/Register.h"

#include "CodeBase/Collectibles/CollectibleGameplayView.h"
#include "CodeBase/Collectibles/CollectibleViewerHelper.h"
#include "CodeBase/Flow/Graph/Nodes.h"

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
}

} // namespace CodeBase::Collectibles
