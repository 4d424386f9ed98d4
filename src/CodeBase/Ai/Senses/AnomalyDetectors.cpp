/*
 * Turns what a vision sensor reports into a remembered anomaly or anomaly source. The base class
 * ties its subscriptions to being enabled, and the derived classes decide what to keep; resetting
 * also makes the remembered object inactive, so that a later sighting passes it over.
 */
#include "CodeBase/Ai/Senses/AnomalyDetectors.h"

#include <utility>

namespace CodeBase::Ai {

void AnomalyWatcher::Describe(Type<AnomalyWatcher>& type) {
    type.Base<Component>().Field("visionSensor", &AnomalyWatcher::visionSensor);
}

void AnomalyWatcher::SetDifficulty(const Settings::DifficultyConfig& difficulty) {
    // This only switches off: a difficulty with reactions leaves the component as it was.
    if (!difficulty.NpcReactToAnomaly())
        SetEnabled(false);
}

void AnomalyWatcher::OnEnable() {
    visionSensor->OnTargetSpotted.Subscribe(this, &AnomalyWatcher::OnTargetSpotted);
    visionSensor->OnTargetLost.Subscribe(this, &AnomalyWatcher::OnTargetLost);
}

void AnomalyWatcher::OnDisable() {
    if (!visionSensor)
        return;
    visionSensor->OnTargetSpotted.Unsubscribe(this);
    visionSensor->OnTargetLost.Unsubscribe(this);
}

void AnomalyDetector::OnTargetSpotted(SceneObject& target) {
    // The component may sit on a parent of the object seen. An inactive anomaly does not displace
    // the one remembered before.
    if (const auto anomaly = target.GetComponentInParent<Anomaly>(); anomaly && anomaly->IsActive())
        _anomaly = anomaly;
}

void AnomalyDetector::ResetAnomalyDetector() {
    if (const auto anomaly = std::exchange(_anomaly, nullptr))
        anomaly->SetActive(false);
}

void AnomalySourceDetector::OnTargetSpotted(SceneObject& target) {
    if (const auto source = target.GetComponentInParent<AnomalySource>(); source && source->IsActive())
        _trigger = source;
}

void AnomalySourceDetector::ResetDetector() {
    if (const auto source = std::exchange(_trigger, nullptr))
        source->SetActive(false);
}

} // namespace CodeBase::Ai
