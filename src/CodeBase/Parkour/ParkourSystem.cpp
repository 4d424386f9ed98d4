/*
 * Carries the player along a spline, one move at a time. ParkourSystem remembers the component,
 * starts it and raises OnChangeState. The component's Move routine advances camera and player each
 * frame and finally calls EndParkour, which raises the event again and tells the component to stop
 * and give back the view.
 */
#include "CodeBase/Parkour/ParkourSystem.h"

namespace CodeBase::Parkour {

void ParkourComponent::Describe(Type<ParkourComponent>& type) {
    type.Base<Component>()
        .Field("virtualCamera", &ParkourComponent::virtualCamera)
        .Field("dolly", &ParkourComponent::dolly)
        .Field("spline", &ParkourComponent::spline)
        .Field("parkourTime", &ParkourComponent::parkourTime)
        .Check([](const ParkourComponent& component) {
            // Move divides by this time, and at 0 its loop would end without moving the player.
            if (component.parkourTime <= 0)
                throw Error("parkourTime must be above 0");
        });
}

void ParkourComponent::StartParkour(ParkourSystem& system, Player::IPlayerHandler& player) {
    // Otherwise the previous move's pending return would switch the camera off in the middle of
    // this one.
    _returningView.Cancel();
    _move = StartRoutine(Move(system, player));
}

void ParkourComponent::StopParkour() {
    StopRoutines();
    // Started after the routines are stopped, and kept in its own task so that the next move can
    // cancel it.
    _returningView = ReturnView();
}

Task<> ParkourComponent::Move(Ref<ParkourSystem> system, Ref<Player::IPlayerHandler> player) {
    dolly->SetCameraPosition(0);
    virtualCamera->Owner().SetActive(true);
    for (float elapsed = 0; elapsed < parkourTime;) {
        co_await NextFrame();
        elapsed += Time::Delta();
        dolly->SetCameraPosition(elapsed / parkourTime);
        const SplinePoint point = spline->Evaluate(elapsed / parkourTime);
        player->SetPlayerPositionAndRotation(point.position, LookRotation(point.tangent));
    }
    // The last frame can overshoot: with a time of 0.4 and frames of 0.25 s the shares are 0.625
    // and 1.25, so the dolly is put exactly at the end.
    dolly->SetCameraPosition(1);
    // Has to come last, because it leads to StopRoutines, which ends this very routine.
    system->EndParkour();
}

Task<> ParkourComponent::ReturnView() {
    constexpr float Linger = 0.2f;
    co_await Delay(Linger);
    virtualCamera->Owner().SetActive(false);
}

void ParkourSystem::StartParkour(ParkourComponent& component) {
    // Only the move counts, not the lingering view, so a new move may start while the old camera
    // is still on.
    if (_parkourComponent && _parkourComponent->IsMoving())
        return;
    _parkourComponent = component;
    component.StartParkour(*this, _playerHandler);
    OnChangeState(true);
}

void ParkourSystem::EndParkour() {
    // Raised before the component stops, so when Move made this call, a listener that starts
    // another move is ignored.
    OnChangeState(false);
    if (_parkourComponent)
        _parkourComponent->StopParkour();
}

void ParkourInstaller::Register(ContainerBuilder& builder) {
    builder.Register<ParkourSystem>(Lifetime::Scoped).AsSelf().AsImplementedInterfaces();
}

} // namespace CodeBase::Parkour
