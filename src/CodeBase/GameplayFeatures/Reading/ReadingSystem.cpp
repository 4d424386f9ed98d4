/*
 * Shows notes and keeps their checklists up to date. A graph node passes a note's title and text
 * to the panel; separately, NoteChecklist follows story flags in the registry and writes a mark or
 * nothing into the text's arguments. Init, run through injection, sets up the subscriptions, and
 * each change ends in a full Refresh.
 */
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

void NoteChecklist::Describe(Type<NoteChecklist>& type) {
    type.Base<AutoRegisterBehaviour>()
        .Field("readingComponent", &NoteChecklist::readingComponent)
        .Field("keys", &NoteChecklist::keys)
        .Field("doneText", &NoteChecklist::doneText)
        .Inject(&NoteChecklist::Init);
}

void NoteChecklist::Init(DataStorage::IRuntimeValueRegistry& values) {
    // Each observer keeps its own copy of the key, as it is called after the loop is over.
    for (const std::string& key : keys)
        values.Subscribe<bool>(key, this, [this, key](bool done) {
            if (done)
                _done.insert(key);
            else
                _done.erase(key);
            Refresh();
        });
    // The mark is a localized string, so a change of language means writing it again.
    Subsystem<Localization>().OnLanguageChanged.Subscribe(this, [this] { Refresh(); });
    // Gives every key an argument at the start, even where no flag has been reported yet.
    Refresh();
}

void NoteChecklist::Refresh() const {
    const std::string mark = doneText.GetString();
    // With keys a and b, only b done and a mark of "x", a gets "" and b gets "x". Writing the
    // empty one also takes back the mark of a flag that was cleared.
    for (const std::string& key : keys)
        readingComponent->Description().SetArgument(key, _done.contains(key) ? mark : "");
}

void ReadingView::Describe(Type<ReadingView>& type) {
    type.Base<UiPanel>()
        .Field("nameText", &ReadingView::nameText)
        .Field("descriptionText", &ReadingView::descriptionText);
}

void ReadingView::Set(const Utility::LocalizedStringWrapper& name, const Utility::LocalizedStringWrapper& description) {
    nameText->SetWrapper(name);
    descriptionText->SetWrapper(description);
    // Shown last, so the panel doesn't open with the previous note's text.
    Show();
}

void RegisterReading(Runtime& runtime) {
    runtime.Types().Add<ReadingComponent, NoteChecklist, ReadingView, StartReadNote, EndReading>();
}

} // namespace CodeBase::GameplayFeatures
