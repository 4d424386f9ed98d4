#include "CodeBase/GameplayFeatures/Reading/ReadingSystem.h"

#include "CodeBase/Flow/Graph/Nodes.h"

namespace CodeBase::GameplayFeatures {
namespace {

using namespace Flow;

struct StartReadNote : ActionNode, ExposedReferenceNode<ReadingComponent>, ServiceNode<ReadingSystem> {
    void Run() override { Service().Start(ResolvedReference()->Name(), ResolvedReference()->Description()); }
};

struct EndReading : ActionNode, ServiceNode<ReadingSystem> {
    void Run() override { Service().End(); }
};

} // namespace

void ReadingComponent::Describe(Type<ReadingComponent>& type) {
    type.Base<Component>()
        .Field("noteName", &ReadingComponent::noteName)
        .Field("noteDescription", &ReadingComponent::noteDescription);
}

void ReadingView::Describe(Type<ReadingView>& type) {
    type.Base<UiPanel>()
        .Field("nameText", &ReadingView::nameText)
        .Field("descriptionText", &ReadingView::descriptionText);
}

void ReadingView::Set(const Utility::LocalizedStringWrapper& name, const Utility::LocalizedStringWrapper& description) {
    nameText->SetWrapper(name);
    descriptionText->SetWrapper(description);
    Show();
}

void RegisterReading(Runtime& runtime) {
    runtime.Types().Add<ReadingComponent, ReadingView, StartReadNote, EndReading>();
}

} // namespace CodeBase::GameplayFeatures
