/*
 * Draws a smooth curve through points, walks it by length instead of by point, and places a
 * camera's object on it. Evaluate measures the curve on first use, turns a fraction of the length
 * into a place between points, and has LocalAt compute it. SplineDolly then adds its offset.
 */
#include "Engine/Cinematics/Spline.h"

#include <algorithm>

namespace Engine {

void Spline::Describe(Type<Spline>& type) {
    type.Base<Component>().Field("points", &Spline::points).Check(&Spline::Validate);
}

void Spline::Validate() const {
    if (points.size() < 2)
        throw Error("a spline needs two points");
}

// Catmull-Rom, with the end points mirrored outwards.
Vec3 Spline::LocalAt(float place) const {
    // Three points at place 2 give i = 1 and t = 1, so i + 1 always exists. Places slightly
    // outside the path extend the end spans, which the tangent below needs.
    const std::size_t i = std::min(static_cast<std::size_t>(std::max(place, 0.0f)), points.size() - 2);
    const float t = place - static_cast<float>(i);
    const Vec3 b = points[i];
    const Vec3 c = points[i + 1];
    const Vec3 a = i > 0 ? points[i - 1] : 2.0f * b - c;
    const Vec3 d = i + 2 < points.size() ? points[i + 2] : 2.0f * c - b;
    return b + 0.5f * t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a)));
}

SplinePoint Spline::Evaluate(float fraction) const {
    constexpr std::size_t SamplesPerSpan = 16;
    constexpr float Step = 1.0f / SamplesPerSpan;
    // Measured once and kept, so the points must not change afterwards.
    if (_distances.empty()) {
        Validate();
        _distances.push_back(0);
        for (std::size_t i = 0; i < (points.size() - 1) * SamplesPerSpan; ++i) {
            const float place = static_cast<float>(i) * Step;
            _distances.push_back(_distances.back() + glm::distance(LocalAt(place), LocalAt(place + Step)));
        }
    }

    const float distance = Clamp01(fraction) * _distances.back();
    // Leaving out the first and last entries keeps both neighbours valid at either end. Halfway
    // between entries 4 and 5, sample is 4 and place is 4.5 / 16 = 0.28125.
    const auto next = std::lower_bound(_distances.begin() + 1, _distances.end() - 1, distance);
    const auto sample = static_cast<float>(next - _distances.begin() - 1);
    const float place = (sample + InverseLerp(*(next - 1), *next, distance)) * Step;

    constexpr float Nearby = 0.01f;
    const auto worldAt = [&](float at) { return Owner().TransformPoint(LocalAt(at)); };
    return {worldAt(place), Normalized(worldAt(place + Nearby) - worldAt(place - Nearby))};
}

void SplineDolly::Describe(Type<SplineDolly>& type) {
    type.Base<Component>()
        .Field("spline", &SplineDolly::spline)
        .Field("cameraPosition", &SplineDolly::cameraPosition)
        .Field("offset", &SplineDolly::offset)
        .Field("faceAlong", &SplineDolly::faceAlong);
}

void SplineDolly::MoveObject() const {
    const SplinePoint point = spline->Evaluate(cameraPosition);
    Owner().SetPositionAndRotation(point.position + offset,
                                   faceAlong ? LookRotation(point.tangent) : Owner().Rotation());
}

} // namespace Engine
