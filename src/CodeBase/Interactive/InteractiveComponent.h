#pragma once

#include "CodeBase/Flow/Graph/IGraphContext.h"
#include "Engine/UI/Pointer.h"

#include <functional>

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
        if (event.pointerId == PointerEvent::Mouse || event.HasStayed())
            ManualInteract();
    }

    bool TakesClick() const override { return IsClickable(); }

    /// A click without the pointer.
    void ManualInteract() {
        if (IsClickable())
            OnInteracted(*this);
    }

    /// For an owner whose clicks at times do nothing, such as a spot that has given away its item: says whether one
    /// would now, so that the crosshair only lights up for a click that shows.
    void SetAvailability(std::function<bool()> isAvailable) { _isAvailable = std::move(isAvailable); }

private:
    bool IsClickable() const { return _handler && _handler->CanInteract(*this) && (!_isAvailable || _isAvailable()); }

    Ref<IInteractionHandler> _handler;
    std::function<bool()> _isAvailable;
};

} // namespace CodeBase::Interactive
