/*
 * Computes scalar, vector and rotation helpers on top of glm, plus box tests and noise, with no
 * state between calls. Angles are degrees at the interface and radians only inside. Very short
 * vectors normalise to zero, and the rotation builders test for that zero to choose a fallback.
 * The define below makes stb_perlin emit its function bodies here, so no other source file may
 * repeat it.
 */
#include "Engine/Core/Math.h"

#define STB_PERLIN_IMPLEMENTATION
#include <stb/stb_perlin.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {
namespace {

constexpr float Tiny = 1e-5f;

// Crossing with a nearly parallel axis would give almost nothing, so directions close to X use Up:
// (1,0,0) gives (0,0,1).
Vec3 AnyPerpendicular(Vec3 direction) {
    return Normalized(glm::cross(direction, std::abs(direction.x) < 0.9f ? Axis::Right : Axis::Up));
}

} // namespace

// Only grows the box, so start with both corners at the first point.
void Bounds::Include(Vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    const Vec3 center(matrix * Vec4(Center(), 1));
    // Absolute axes add up the reach of the turned box: half sizes of 1 turned 45 degrees about Y
    // reach 0.71 + 0.71 = 1.41 along X.
    const Mat3 spread(glm::abs(Vec3(matrix[0])), glm::abs(Vec3(matrix[1])), glm::abs(Vec3(matrix[2])));
    const Vec3 half = spread * (Size() / 2.0f);
    return {center - half, center + half};
}

std::optional<float> Bounds::Intersect(const Ray& ray) const {
    // Starting at 0 drops boxes behind the ray, whose `leave` is negative.
    float enter = 0;
    float leave = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        // Such a ray never crosses these two faces, and dividing could give 0/0.
        if (ray.direction[axis] == 0) {
            if (ray.origin[axis] < min[axis] || ray.origin[axis] > max[axis])
                return std::nullopt;
            continue;
        }
        const float a = (min[axis] - ray.origin[axis]) / ray.direction[axis];
        const float b = (max[axis] - ray.origin[axis]) / ray.direction[axis];
        // The faces come in either order: 2..4 seen from 6 with direction -1 gives a = 4 and b =
        // 2.
        enter = std::max(enter, std::min(a, b));
        leave = std::min(leave, std::max(a, b));
    }
    return enter <= leave ? std::optional(enter) : std::nullopt;
}

Color Lerp(const Color& from, const Color& to, float t) {
    const Vec4 mixed = Lerp(from.ToVec4(), to.ToVec4(), t);
    return {mixed.r, mixed.g, mixed.b, mixed.a};
}

Quat Slerp(const Quat& from, const Quat& to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

float LerpAngle(float from, float to, float t) {
    // From 350 to 10 at half way gives 350 + 20 * 0.5 = 360; the result is not wrapped.
    return from + DeltaAngle(from, to) * Clamp01(t);
}

float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

bool Approximately(float a, float b) {
    return std::abs(a - b) <= std::max(1e-6f * std::max(std::abs(a), std::abs(b)), std::numeric_limits<float>::min());
}

bool IsFinite(Vec3 vector) {
    return std::isfinite(vector.x) && std::isfinite(vector.y) && std::isfinite(vector.z);
}

float Repeat(float value, float length) {
    const float wrapped = value - std::floor(value / length) * length;
    // Rounding can turn -1e-9 into exactly 360, which belongs at 0. A NaN, as from a zero length,
    // also ends as 0.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float DeltaAngle(float from, float to) {
    // 350 to 10 gives 20; 10 to 350 gives 340 and then -20. Exactly half a turn stays +180.
    const float delta = Repeat(to - from, 360);
    return delta > 180 ? delta - 360 : delta;
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    return glm::distance(from, to) <= maxStep ? to : from + Normalized(to - from) * maxStep;
}

Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
    const float angle = Angle(from, to);
    return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

Vec2 Normalized(Vec2 vector) {
    return Normalized(Vec3(vector, 0));
}

Vec3 Normalized(Vec3 vector) {
    const float length = glm::length(vector);
    return length > Tiny ? vector / length : Vec3(0);
}

Vec3 ProjectOnPlane(Vec3 vector, Vec3 normal) {
    normal = Normalized(normal);
    return vector - normal * glm::dot(vector, normal);
}

float Angle(Vec3 a, Vec3 b) {
    // Both arguments grow with the lengths, so nothing needs normalising, and small angles stay
    // precise where acos would not.
    return std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)) * RadToDeg;
}

float Angle(const Quat& a, const Quat& b) {
    const Quat turn = glm::conjugate(a) * b;
    // A quaternion and its negative are the same rotation; the absolute w picks the shorter turn,
    // 0 to 180.
    return 2 * std::atan2(glm::length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * RadToDeg;
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    return glm::dot(axis, glm::cross(from, to)) < 0 ? -Angle(from, to) : Angle(from, to);
}

Quat FromEuler(Vec3 degrees) {
    // The rightmost factor acts first. ToEuler undoes this very order, so change both together.
    return AngleAxis(degrees.y, Axis::Up) * AngleAxis(degrees.x, Axis::Right) * AngleAxis(degrees.z, Axis::Forward);
}

Vec3 ToEuler(const Quat& rotation) {
    const Mat3 m = glm::mat3_cast(rotation);
    const float level = std::hypot(m[2].x, m[2].z);
    Vec3 radians(std::atan2(-m[2].y, level), std::atan2(m[2].x, m[2].z), std::atan2(m[0].y, m[1].y));
    if (level < 1e-4f) // Straight up or down, yaw and roll are one turn.
        radians = {radians.x, std::atan2(-m[0].z, m[0].x), 0};
    const Vec3 degrees = radians * RadToDeg;
    return {Repeat(degrees.x, 360), Repeat(degrees.y, 360), Repeat(degrees.z, 360)};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    return glm::normalize(glm::angleAxis(degrees * DegToRad, Normalized(axis)));
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    if (forward == Vec3(0))
        return {};
    const Vec3 right = Normalized(glm::cross(up, forward));
    // Up and forward are parallel and leave the roll open, so the shortest turn is taken.
    if (right == Vec3(0))
        return FromToRotation(Axis::Forward, forward);
    return glm::quat_cast(Mat3(right, glm::cross(forward, right), forward));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    const Vec3 axis = Normalized(glm::cross(Normalized(from), Normalized(to)));
    // Equal or opposite directions have no usable cross product; for opposite ones any
    // perpendicular serves as the axis of the half turn.
    return AngleAxis(Angle(from, to), axis == Vec3(0) ? AnyPerpendicular(Normalized(from)) : axis);
}

Mat4 Compose(Vec3 position, const Quat& rotation, Vec3 scale) {
    const Mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

float PerlinNoise(float x, float y) {
    // The noise is zero at whole coordinates, so sampling only there gives 0.5 throughout.
    return 0.5f + 0.5f * stb_perlin_noise3(x, y, 0, 0, 0, 0);
}

} // namespace Engine
