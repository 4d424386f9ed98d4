#pragma once

#include "CodeBase/Utility/Common.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Scene/DesignerEvent.h"

namespace CodeBase::Flow {

/// Fires the manual entry nodes that refer to it, and then its designer event.
class ManualStartFlowComponent : public Component {
public:
    static void Describe(Type<ManualStartFlowComponent>& type);

    void ManualStart();

    Event<> OnManualStart;

private:
    DesignerEvent onStart;
};

/// Tells of the player passing the border of its object's trigger.
class PlayerTriggerComponent : public Component, public virtual ITriggerListener {
public:
    Event<> OnTriggered;

protected:
    void Notify(const Collider& other) const;
};

class OnTriggerEnterComponent : public PlayerTriggerComponent {
    void OnTriggerEnter(Collider& other) override { Notify(other); }
};

class OnTriggerExitComponent : public PlayerTriggerComponent {
    void OnTriggerExit(Collider& other) override { Notify(other); }
};

} // namespace CodeBase::Flow
