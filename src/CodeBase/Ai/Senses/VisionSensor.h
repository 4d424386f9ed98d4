#pragma once

#include "CodeBase/Settings/Difficulty.h"
#include "Engine/Physics/Collider.h"

namespace CodeBase::Ai {

/// Looks round a few times a second, and reports the objects that enter and leave its sight.
class VisionSensor : public Component {
public:
    /// What is nearer to the eye than this is not seen.
    static constexpr float NearDistance = 0.75f;

    static void Describe(Type<VisionSensor>& type);

    void SetDifficulty(const Settings::DifficultyConfig& difficulty);
    SceneObject& EyePoint() const { return eyePoint ? *eyePoint : Owner(); }
    LayerMask DetectionMask() const { return detectionMask; }
    LayerMask ObstacleMask() const { return obstacleMask; }

    Event<SceneObject&> OnTargetSpotted;
    Event<SceneObject&> OnTargetNearSpotted;
    Event<SceneObject&> OnTargetLost;

private:
    void OnUpdate() override;
    void Scan();
    bool IsInViewCone(const SceneObject& target) const;
    bool HasLineOfSight(const Collider& collider) const;

    Ref<SceneObject> eyePoint;
    float radius = 10;
    float viewAngle = 120; ///< The whole cone.
    /// The whole cone within `nearSightDistance`: at arm's length even a short-sighted NPC sees who stands before it.
    float nearViewAngle = 150;
    float nearSightDistance = 0; ///< From the difficulty.
    LayerMask detectionMask;
    LayerMask obstacleMask;
    float scanInterval = 0.2f;
    int bufferSize = 32; ///< The most colliders that one scan considers.

    double _nextScanTime = 0;
    RefList<SceneObject> _currentTargets;
    RefList<SceneObject> _seenNow;
};

} // namespace CodeBase::Ai
