#pragma once

#include "CodeBase/DataStorage/RuntimeValueRegistry.h"
#include "CodeBase/Flow/ComponentsRegistry.h"
#include "CodeBase/Flow/Graph/IGraphContext.h"
#include "CodeBase/ResourceManagement/PanelOwner.h"
#include "CodeBase/Utility/LocalizedWidgets.h"

#include <set>

namespace CodeBase::GameplayFeatures {

/// A note's title and text. The text may have the argument "text", for a lock's digits.
class ReadingComponent : public Component {
public:
    static void Describe(Type<ReadingComponent>& type);

    const Utility::LocalizedStringWrapper& Name() const { return noteName; }
    const Utility::LocalizedStringWrapper& Description() const { return noteDescription; }
    void SetName(const Utility::LocalizedStringWrapper& value) { noteName = value; }
    void SetDescription(const Utility::LocalizedStringWrapper& value) { noteDescription = value; }

private:
    Utility::LocalizedStringWrapper noteName;
    Utility::LocalizedStringWrapper noteDescription;
};

/// Ticks off the lines of a note's list: for each story flag in `keys`, the note's text takes the argument of that
/// name, `doneText` once the flag is set and nothing before.
class NoteChecklist : public Flow::AutoRegisterBehaviour {
public:
    static void Describe(Type<NoteChecklist>& type);

    void Init(DataStorage::IRuntimeValueRegistry& values);

private:
    void Refresh() const;

    Ref<ReadingComponent> readingComponent;
    std::vector<std::string> keys;
    Utility::LocalizedStringWrapper doneText;

    std::set<std::string> _done;
};

class ReadingView : public Utility::UiPanel {
public:
    static void Describe(Type<ReadingView>& type);

    void Set(const Utility::LocalizedStringWrapper& name, const Utility::LocalizedStringWrapper& description);

private:
    Ref<Utility::LocalizedText> nameText;
    Ref<Utility::LocalizedText> descriptionText;
};

class ReadingSystem : public ResourceManagement::PanelOwner<ReadingView>,
                      public virtual Flow::IGraphContext,
                      public virtual Flow::IFlowSystem {
public:
    ReadingSystem() : PanelOwner("ReadingView") {}

    void Start(const Utility::LocalizedStringWrapper& name, const Utility::LocalizedStringWrapper& description) const {
        View().Set(name, description);
    }
    void End() const { View().Hide(); }
};

void RegisterReading(Runtime& runtime);

} // namespace CodeBase::GameplayFeatures
