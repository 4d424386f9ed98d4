#pragma once

#include "CodeBase/Flow/Graph/IGraphContext.h"
#include "Engine/Platform/Platform.h"
#include "Engine/UI/Pointer.h"

namespace CodeBase::Interactive {

class InteractiveComponent;

class IInteractionHandler : public virtual Flow::IFlowSystem, public virtual Flow::IGraphContext {
public:
    virtual bool CanInteract(const InteractiveComponent& component) const = 0;
};

/// Something to click, through a collider on its object or below it. Clicks count once a graph listens to it.
class InteractiveComponent : public Component, public virtual IPointerClickHandler {
public:
    Event<InteractiveComponent&> OnInteracted;

    void Init(IInteractionHandler& handler) { _handler = handler; }

    void OnPointerClick(const PointerEvent& event) override {
        // A finger that has travelled was looking around.
        const float tapRadius = Screen::Size().y / 24;
        if (event.pointerId == PointerEvent::Mouse || glm::distance(event.position, event.pressPosition) < tapRadius)
            ManualInteract();
    }

    bool TakesClick() const override { return _handler && _handler->CanInteract(*this); }

    /// A click without the pointer.
    void ManualInteract() {
        if (_handler && _handler->CanInteract(*this))
            OnInteracted(*this);
    }

private:
    Ref<IInteractionHandler> _handler;
};

} // namespace CodeBase::Interactive
