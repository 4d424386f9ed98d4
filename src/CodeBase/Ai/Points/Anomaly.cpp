/*
 * Turns the opening and closing of doors and lids into signs that an NPC can notice. `Follow` ties
 * a sign to its interactor when the sign is created. An `Anomaly` also goes out when the player is
 * detected; an `AnomalySource` does not listen for that and stays active until it is closed or
 * switched off.
 */
#include "CodeBase/Ai/Points/Anomaly.h"

namespace CodeBase::Ai {

namespace {

using Interactive::DualStateInteractor;

/// Makes `sign` active when the player opens the interactor, and inactive when anybody closes it.
template <class Sign>
void Follow(Sign* sign, const Ref<DualStateInteractor>& interactor) {
    // Without an interactor the sign changes only through direct calls to `SetActive`.
    if (!interactor)
        return;
    interactor->OnOpen.Subscribe(sign, [sign](DualStateInteractor&, bool withTrigger) {
        // An opening without the trigger leaves the sign as it was.
        if (withTrigger)
            sign->SetActive(true);
    });
    interactor->OnClose.Subscribe(sign, [sign] { sign->SetActive(false); });
}

} // namespace

void Anomaly::Describe(Type<Anomaly>& type) {
    // `DoorAnomaly` gets this injection too, through its `Base<Anomaly>`.
    type.Base<NpcPoint>().Inject(&Anomaly::Init);
}

void Anomaly::Init(PlayerDetectionHandler& detectionHandler) {
    detectionHandler.OnPlayerDetected.Subscribe(this, [this] { SetActive(false); });
}

void DoorAnomaly::Describe(Type<DoorAnomaly>& type) {
    type.Base<Anomaly>().Field("dualStateInteractor", &DoorAnomaly::dualStateInteractor);
}

void DoorAnomaly::OnCreate() {
    Follow(this, dualStateInteractor);
}

void AnomalySource::Describe(Type<AnomalySource>& type) {
    type.Base<Component>()
        .Field("inspectionTransform", &AnomalySource::inspectionTransform)
        .Field("enemyPhrases", &AnomalySource::enemyPhrases)
        .Field("isActive", &AnomalySource::isActive)
        .Field("interactor", &AnomalySource::interactor)
        .Method("SetActive", &AnomalySource::SetActive);
}

void AnomalySource::OnCreate() {
    Follow(this, interactor);
}

} // namespace CodeBase::Ai
