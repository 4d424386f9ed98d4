#pragma once

#include "CodeBase/Utility/Common.h"
#include "Engine/Physics/WheelCollider.h"

namespace CodeBase::GameplayFeatures {

/// A spring that hangs from its pivot: it turns about Z towards its target and stretches with the distance.
class SpringVisual : public Component {
public:
    static void Describe(Type<SpringVisual>& type);

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    Ref<SceneObject> target;
    Vec3 scaleAxis = Axis::Up;
    float minScaleMultiplier = 0.5f;
    float maxScaleMultiplier = 1.5f;
    float rotationLerpSpeed = 0; ///< 0 for no smoothing.
    float scaleLerpSpeed = 0;

    Quat _baseRotation;
    Vec3 _baseScale;
    float _baseDistance = 0;
};

/// A shock absorber that swings about its own Z axis as its wheel rises and falls.
class SuspensionShockVisual : public Component {
public:
    static void Describe(Type<SuspensionShockVisual>& type);

private:
    void OnStart() override;
    void OnLateUpdate() override;
    /// Where the wheel's centre lies, as an angle about Z in the rest pose's space; none if it is too near to tell.
    std::optional<float> AngleToWheel() const;

    Ref<WheelCollider> wheel;
    float angleLerpSpeed = 10;

    Quat _baseLocalRotation;
    std::optional<float> _baseZ;
    float _swing = 0;
};

} // namespace CodeBase::GameplayFeatures
