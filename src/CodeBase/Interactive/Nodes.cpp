/*
 * Connects openable and clickable objects to the two flow systems, the graph and the list. The
 * interaction nodes toggle their object when a parent changes state, but report only through the
 * object's own events, so a change made by anyone else is passed on in the same way. The entry
 * nodes give a component its interaction handler and then report its clicks.
 */
#include "CodeBase/Flow/List/FlowNode.h"
#include "CodeBase/Interactive/DualStateInteractor.h"
#include "CodeBase/Interactive/InteractiveComponent.h"
#include "CodeBase/Interactive/Register.h"

namespace CodeBase::Interactive {
namespace {

using namespace Flow;

/// Goes on through "opened" or "closed", as the object is at the moment of the report.
class DualStateNode : public ExposedReferenceNode<DualStateInteractor>, public virtual IReactiveNode {
public:
    static void Describe(Type<DualStateNode>& type) {
        type.Base<ExposedReferenceNode>()
            .Field("opened", &DualStateNode::opened)
            .Field("closed", &DualStateNode::closed);
    }

protected:
    // The flag is read at the moment of the call. Inside OnOpen and OnClose it still holds the old
    // value, which decides the output there.
    void Report(bool state) { NotifyExecuted(ResolvedReference()->IsOpened() ? opened : closed, state); }

private:
    NodeLinks& Output(int port) override { return port == 0 ? opened : closed; }

    NodeLinks opened;
    NodeLinks closed;
};

struct DualStateCurrentState : DualStateNode {
    // The parent's state is ignored: a change to false also asks for the current state and reports
    // true.
    void ParentStateChanged(BaseNode&, bool) override { Report(true); }
};

/// Opens or closes the object, and reports whoever does so. The output names the state that is being left.
struct DualStateInteraction : DualStateNode {
    void OnInit() override {
        DualStateNode::OnInit();
        // Opening a closed object sends true through "closed"; closing it again sends false
        // through "opened".
        ResolvedReference()->OnOpen.Subscribe(this, [this] { Report(true); });
        ResolvedReference()->OnClose.Subscribe(this, [this] { Report(false); });
    }

    void ParentStateChanged(BaseNode&, bool) override {
        DualStateInteractor& interactor = *ResolvedReference();
        // Nothing is reported here, as the subscriptions above do so during the call. Passing true
        // marks the opening as the player's, so the noise emitter, if set, sends its event.
        interactor.IsOpened() ? interactor.Close() : interactor.Open(true);
    }
};

struct OnInteracted : EntryNode, ExposedReferenceNode<InteractiveComponent>, ServiceNode<IInteractionHandler> {
    void OnContext() override {
        // Without a handler the component refuses every click, so this has to be done before its
        // event can be raised.
        ResolvedReference()->Init(Service());
        ReportOn(ResolvedReference()->OnInteracted);
    }
};

// Their twins in the list flow.

struct DualStateInteractionNode : ComponentReferenceNode<DualStateInteractor>, virtual IFlowReactive {
    static void Describe(Type<DualStateInteractionNode>& type) {
        type.Base<ComponentReferenceNode>()
            .Field("opened", &DualStateInteractionNode::opened)
            .Field("closed", &DualStateInteractionNode::closed);
    }

    std::string_view MenuPath() const override { return "Interactive/Dual State Interactor"; }
    void OnResolved() override {
        // The outputs are fixed here instead of being read from the flag, but they match the graph
        // node: opening goes through "closed" with true.
        ResolvedComponent()->OnOpen.Subscribe(this, [this] { NotifyExecuted(closed, true); });
        ResolvedComponent()->OnClose.Subscribe(this, [this] { NotifyExecuted(opened, false); });
    }
    void ParentStateChanged(FlowNode&, bool) override {
        DualStateInteractor& interactor = *ResolvedComponent();
        interactor.IsOpened() ? interactor.Close() : interactor.Open(true);
    }

    NodeLinks opened;
    NodeLinks closed;
};

struct InteractiveNode : EntryNode, ComponentReferenceNode<InteractiveComponent>, SystemNode<IInteractionHandler> {
    std::string_view MenuPath() const override { return "Interactive/On Interacted"; }
    void OnSystem() override {
        ResolvedComponent()->Init(System());
        ReportOn(ResolvedComponent()->OnInteracted);
    }
};

} // namespace

// DualStateNode itself is not added, being only the base of the two dual-state graph nodes.
void RegisterInteractive(Runtime& runtime) {
    runtime.Types().Add<InteractiveComponent, DualStateInteractor, DoorComponent>();
    runtime.Types().Add<DualStateCurrentState, DualStateInteraction, OnInteracted>();
    runtime.Types().Add<DualStateInteractionNode, InteractiveNode>();
}

} // namespace CodeBase::Interactive
