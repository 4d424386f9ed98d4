#pragma once

#include "CodeBase/Flow/Graph/IGraphContext.h"
#include "CodeBase/Flow/LifeCycle.h"
#include "CodeBase/GameplayFeatures/CarControl/CarComponent.h"
#include "CodeBase/Input/Listeners.h"
#include "CodeBase/ResourceManagement/PanelOwner.h"
#include "CodeBase/Utility/UiPanel.h"

namespace CodeBase::GameplayFeatures {

class CarControlView : public Utility::UiPanel {};

/// Drives a car with the move input; the crouch action puts it back at its start.
class CarControlSystem : public Input::PlayerActionsListener,
                         public ResourceManagement::PanelOwner<CarControlView>,
                         public virtual Flow::ITick,
                         public virtual Flow::IGraphContext {
public:
    CarControlSystem();

    void Start(CarComponent& car);
    void Stop();
    void Tick(float deltaTime) override;

private:
    void Sit() override;

    Ref<CarComponent> _car; ///< Only while it is driven.
};

void RegisterCarControl(Runtime& runtime);

} // namespace CodeBase::GameplayFeatures
