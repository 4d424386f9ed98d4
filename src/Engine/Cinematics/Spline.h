#pragma once

#include "Engine/Scene/SceneObject.h"

namespace Engine {

struct SplinePoint {
    Vec3 position;
    Vec3 tangent; ///< Of length 1.
};

/// A smooth path through points that are given in its object's space.
class Spline : public Component {
public:
    static void Describe(Type<Spline>& type);

    /// In the world, at that fraction of the path's length; clamped to 0..1.
    SplinePoint Evaluate(float fraction) const;

private:
    void Validate() const;
    /// `place` counts the points: 1.5 is between the second and the third.
    Vec3 LocalAt(float place) const;

    std::vector<Vec3> points;

    mutable std::vector<float> _distances;
};

/// Carries the virtual camera on the same object along a spline.
class SplineDolly : public Component {
public:
    static void Describe(Type<SplineDolly>& type);

    /// A fraction of the path, from 0 to 1.
    float CameraPosition() const { return cameraPosition; }
    void SetCameraPosition(float fraction) { cameraPosition = fraction; }
    void MoveObject() const;

private:
    Ref<Spline> spline;
    float cameraPosition = 0;
    Vec3 offset;            ///< In the world's axes.
    bool faceAlong = false; ///< Otherwise the camera keeps its rotation, or looks at its target.
};

} // namespace Engine
