#pragma once

#include "CodeBase/Ai/Points/Anomaly.h"
#include "CodeBase/Ai/Senses/VisionSensor.h"

namespace CodeBase::Ai {

/// Listens to a vision sensor while it is enabled, which it is not on a difficulty that ignores anomalies.
class AnomalyWatcher : public Component {
public:
    static void Describe(Type<AnomalyWatcher>& type);

    void SetDifficulty(const Settings::DifficultyConfig& difficulty);

private:
    void OnEnable() override;
    void OnDisable() override;
    virtual void OnTargetSpotted(SceneObject& target) = 0;
    virtual void OnTargetLost() {}

    Ref<VisionSensor> visionSensor;
};

/// Remembers the last active anomaly that it saw.
class AnomalyDetector : public AnomalyWatcher {
public:
    const Ref<Anomaly>& GetAnomaly() const { return _anomaly; }
    /// Makes that anomaly inactive and forgets it.
    void ResetAnomalyDetector();

private:
    void OnTargetSpotted(SceneObject& target) override;

    Ref<Anomaly> _anomaly;
};

/// Remembers the last active anomaly source that it saw, until anything leaves its sight.
class AnomalySourceDetector : public AnomalyWatcher {
public:
    const Ref<AnomalySource>& Trigger() const { return _trigger; }
    /// Makes that source inactive and forgets it.
    void ResetDetector();

private:
    void OnTargetSpotted(SceneObject& target) override;
    void OnTargetLost() override { _trigger = nullptr; }

    Ref<AnomalySource> _trigger;
};

} // namespace CodeBase::Ai
