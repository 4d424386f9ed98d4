/*
 * Runs the boosters from grant to end. A grant writes the time into `BoostersData` and shows an
 * icon; after that each `Tick` reads the remaining time back, refreshes the icon, and ends the
 * boost once the time is negative. The handlers keep no countdown of their own.
 */
#include "CodeBase/Gameplay/Boosters/Boosters.h"

#include "CodeBase/Gameplay/Capture/CaptureSystem.h"

namespace CodeBase::Gameplay {

void TimedBoosterHandler::Begin(float time) {
    _data.AddBoost(_type, time);
    _view.AddBoosterView(_type, time);
}

void TimedBoosterHandler::Tick(float) {
    if (!IsRunning())
        return;
    // With 0.03 seconds left and frames of 0.02, the data goes to 0.01 and then -0.01, and the
    // second value ends the boost. An infinite time never gets there.
    if (const float time = _data.GetBoostTime(_type); time >= 0) {
        _view.UpdateTime(_type, time);
        return;
    }
    OnEnded();
    _view.RemoveBoosterView(_type);
    // Without this the boost would still count as running, and the ending would repeat on every
    // tick.
    _data.RemoveBoost(_type);
}

void SpeedBoosterHandler::EnableBoost(float time, float speedMultiplier) {
    Begin(time);
    _movement.SetSpeedMultiplier(speedMultiplier);
}

void NpcOutlineComponent::Describe(Type<NpcOutlineComponent>& type) {
    type.Base<AutoRegisterBehaviour>().Field("outlines", &NpcOutlineComponent::outlines);
}

void NpcOutlineComponent::SetActive(bool active) {
    for (const Ref<Outline>& outline : outlines)
        outline->SetEnabled(active);
}

// A boost may have begun in an earlier level, so the outlines of this level's NPCs have to be
// switched on here as well.
void OutlineBoosterHandler::Construct() {
    _npcs = _registry->Get<NpcOutlineComponent>();
    if (IsRunning())
        SetOutlines(true);
}

void OutlineBoosterHandler::EnableBoost(float duration) {
    Begin(duration);
    SetOutlines(true);
}

void OutlineBoosterHandler::SetOutlines(bool active) {
    for (const Ref<NpcOutlineComponent>& npc : _npcs)
        npc->SetActive(active);
}

LifeBoosterHandler::LifeBoosterHandler(CaptureSystem& captures)
    : PanelOwner(Utility::RuntimeConstants::AssetKeys::UI::NotificationView), _captures(captures) {}

void LifeBoosterHandler::AddLife() {
    _captures.AddLife();
    View().ShowNotification({"Info", "Added life"});
}

void BoostersInstaller::Register(ContainerBuilder& builder) {
    // A singleton, so the remaining times survive the scoped handlers below, which find a running
    // boost again through `IsRunning`.
    builder.Register<BoostersData>(Lifetime::Singleton).AsSelf().AsImplementedInterfaces();
    builder.Register<BoostersViewProxy>(Lifetime::Singleton).AsSelf().AsImplementedInterfaces();
}

void BoostersSceneInstaller::Register(ContainerBuilder& builder) {
    builder.Register<SpeedBoosterHandler>(Lifetime::Scoped).AsSelf().AsImplementedInterfaces();
    builder.Register<OutlineBoosterHandler>(Lifetime::Scoped).AsSelf().AsImplementedInterfaces();
    builder.Register<LifeBoosterHandler>(Lifetime::Scoped).AsSelf().AsImplementedInterfaces();
}

} // namespace CodeBase::Gameplay
