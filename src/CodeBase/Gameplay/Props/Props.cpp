/*
 * Small building blocks for level content: a node that counts reports, a component that lets
 * content fire a designer event by method name, and a dish with three looks. They share no state
 * and are reached through the names given in their `Describe` functions. The registration at the
 * end also brings in the other prop groups.
 */
#include "CodeBase/Gameplay/Props/Props.h"

#include "CodeBase/Flow/Graph/Nodes.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Scene/DesignerEvent.h"

namespace CodeBase::Gameplay {
namespace {

/// Reports once, when its parents have reported that many times.
struct Counter : virtual Flow::BaseNode, virtual Flow::IReactiveNode {
    static void Describe(Type<Counter>& type) { type.Base<BaseNode>().Field("counter", &Counter::counter); }

    void ParentStateChanged(BaseNode&, bool) override {
        // The test is for equality and the count is never reset, so with a `counter` of 3 the
        // third report passes and the fourth, at 4, does not. With 0 nothing passes, because the
        // first report already makes it 1.
        if (++currentCounter == counter)
            NotifyExecuted();
    }

    int counter = 0;
    int currentCounter = 0;
};

class SimpleEvent : public Component {
public:
    static void Describe(Type<SimpleEvent>& type) {
        type.Base<Component>()
            .Field("simpleEvent", &SimpleEvent::simpleEvent)
            .Method("InvokeEvent", &SimpleEvent::InvokeEvent);
    }

    void InvokeEvent() { simpleEvent(); }

private:
    DesignerEvent simpleEvent;
};

/// A dish that is whole, on a fork or spilled.
class Spaghetti : public Component {
public:
    static void Describe(Type<Spaghetti>& type) {
        type.Base<Component>()
            .Field("full", &Spaghetti::full)
            .Field("spaghettiInHand", &Spaghetti::spaghettiInHand)
            .Field("parts", &Spaghetti::parts)
            .Field("audioSource", &Spaghetti::audioSource)
            .Field("clip", &Spaghetti::clip)
            .Method("ActivateFull", &Spaghetti::ActivateFull)
            .Method("ActivateInHand", &Spaghetti::ActivateInHand)
            .Method("ActivateParts", &Spaghetti::ActivateParts);
    }

    void ActivateFull() { Switch(true, false, false); }
    void ActivateInHand() { Switch(false, true, false); }
    void ActivateParts() {
        // The argument is read before `Switch` changes anything, so a portion on the fork stays
        // there when the rest spills.
        Switch(false, spaghettiInHand->IsActiveSelf(), true);
        audioSource->PlayOneShot(clip);
    }

private:
    void Switch(bool whole, bool inHand, bool spilled) {
        full->SetActive(whole);
        spaghettiInHand->SetActive(inHand);
        for (const Ref<SceneObject>& part : parts)
            part->SetActive(spilled);
    }

    Ref<SceneObject> full;
    Ref<SceneObject> spaghettiInHand;
    RefList<SceneObject> parts;
    Ref<AudioSource> audioSource;
    Ref<AudioClip> clip;
};

} // namespace

// `RegisterGameplay` calls only this function for props, so a new prop group must be added here to
// be registered.
void RegisterProps(Runtime& runtime) {
    runtime.Types().Add<Counter, SimpleEvent, Spaghetti>();
    RegisterDetectors(runtime);
    RegisterLookAt(runtime);
    RegisterProgressBar(runtime);
}

} // namespace CodeBase::Gameplay
