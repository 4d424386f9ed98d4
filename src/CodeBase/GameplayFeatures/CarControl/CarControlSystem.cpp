/*
 * Holds the driven car from Start to Stop and feeds it the move input on each tick; without a car,
 * input does nothing.
 */
#include "CodeBase/GameplayFeatures/CarControl/CarControlSystem.h"

#include "CodeBase/Utility/RuntimeConstants.h"

namespace CodeBase::GameplayFeatures {

CarControlSystem::CarControlSystem() : PanelOwner(Utility::RuntimeConstants::AssetKeys::UI::CarControlView) {}

void CarControlSystem::Start(CarComponent& car) {
    _car = car;
    View().Show();
    car.Brake(0);
}

void CarControlSystem::Stop() {
    View().Hide();
    // Letting go of the car first means that no later Tick releases these brakes.
    if (const Ref<CarComponent> car = std::exchange(_car, nullptr))
        car->Brake(1);
}

void CarControlSystem::Tick(float deltaTime) {
    if (_car)
        _car->Drive(MoveDirection(), deltaTime);
}

void CarControlSystem::Sit() {
    if (!_car)
        return;
    _car->Brake(1);
    _car->ResetPosition();
}

} // namespace CodeBase::GameplayFeatures
