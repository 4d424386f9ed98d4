/*
 * Connects quests to the flow graphs and the container. The action nodes pass their fields on to
 * the quest services when run, and the branch node reads the completion state. The installers bind
 * one quest system and view for the container's lifetime and a marker handler for each scope,
 * while RegisterQuests makes the components and nodes known to the runtime.
 */
#include "CodeBase/Quests/Register.h"

#include "CodeBase/Flow/Graph/Nodes.h"
#include "CodeBase/Quests/SceneQuestHandler.h"

namespace CodeBase::Quests {

namespace {

using namespace Flow;

struct AddQuest : ActionNode, ServiceNode<IAddQuestSystem> {
    static void Describe(Type<AddQuest>& type) { type.Base<BaseNode>().Field("questData", &AddQuest::questData); }
    void Run() override { Service().AddQuest(questData); }

    QuestData questData;
};

struct AddItemQuest : ActionNode, ServiceNode<IAddQuestSystem> {
    static void Describe(Type<AddItemQuest>& type) {
        type.Base<BaseNode>().Field("itemID", &AddItemQuest::itemID).Field("questData", &AddItemQuest::questData);
    }
    void Run() override { Service().AddItemQuest(questData, itemID); }

    std::string itemID;
    QuestData questData;
};

struct CompleteQuest : ActionNode, ServiceNode<ICompleteQuestSystem> {
    static void Describe(Type<CompleteQuest>& type) { type.Base<BaseNode>().Field("questID", &CompleteQuest::questID); }
    void Run() override { Service().CompleteQuest(questID); }

    std::string questID;
};

// Asks for QuestSystem itself, as the quest interfaces have no query for completion. The answer is
// read anew whenever the parent's state changes.
struct IsQuestCompleted : BranchNode, ServiceNode<QuestSystem>, virtual IReactiveNode {
    static void Describe(Type<IsQuestCompleted>& type) {
        type.Base<BranchNode>().Field("questID", &IsQuestCompleted::questID);
    }
    void ParentStateChanged(BaseNode&, bool) override {
        const bool isCompleted = Service().IsQuestCompleted(questID);
        Branch(isCompleted, isCompleted);
    }

    std::string questID;
};

} // namespace

void QuestInstaller::Register(ContainerBuilder& builder) {
    builder.Register<QuestViewProxy>(Lifetime::Singleton).AsSelf().AsImplementedInterfaces();
    // AsSelf serves the branch node and SceneQuestHandler, which both take the concrete class. As
    // a singleton it keeps its quests while scoped handlers come and go.
    builder.Register<QuestSystem>(Lifetime::Singleton)
        .AsSelf()
        .AsImplementedInterfaces()
        .As<Input::GameplayActionsListener>();
}

void QuestSceneInstaller::Register(ContainerBuilder& builder) {
    builder.Register<SceneQuestHandler>(Lifetime::Scoped).AsImplementedInterfaces();
}

void RegisterQuests(Runtime& runtime) {
    runtime.Types().Add<QuestView, QuestMarker, HudArea, DirectionSign>();
    // The node types are local to this source file, so they can be registered only here.
    runtime.Types().Add<AddQuest, AddItemQuest, CompleteQuest, IsQuestCompleted>();
}

} // namespace CodeBase::Quests
