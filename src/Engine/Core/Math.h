#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include <optional>

// Metres, seconds, degrees. Left-handed: +X right, +Y up, +Z forward.

namespace Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2Int = glm::ivec2;
using Vec3Int = glm::ivec3;
using Quat = glm::quat;
using Mat3 = glm::mat3;
using Mat4 = glm::mat4;

inline constexpr float Pi = 3.14159265358979f;
inline constexpr float DegToRad = Pi / 180;
inline constexpr float RadToDeg = 180 / Pi;

namespace Axis {
inline constexpr Vec3 Right{1, 0, 0};
inline constexpr Vec3 Up{0, 1, 0};
inline constexpr Vec3 Forward{0, 0, 1};
} // namespace Axis

/// A colour as it looks on screen (sRGB), with straight alpha.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    Vec4 ToVec4() const { return {r, g, b, a}; }
    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    bool operator==(const Color&) const = default;
};

struct Rect {
    Vec2 min, max;

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) / 2.0f; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.y >= min.y && point.x < max.x && point.y < max.y;
    }
    bool operator==(const Rect&) const = default;
};

struct Ray {
    Vec3 origin;
    Vec3 direction = Axis::Forward; ///< Of length 1.

    Vec3 At(float distance) const { return origin + direction * distance; }
};

/// An axis-aligned box.
struct Bounds {
    Vec3 min, max;

    Vec3 Size() const { return max - min; }
    Vec3 Center() const { return (min + max) / 2.0f; }
    bool Contains(Vec3 point) const { return glm::clamp(point, min, max) == point; }
    void Include(Vec3 point);
    Bounds Transformed(const Mat4& matrix) const;
    /// How far along the ray it enters the box; 0 from inside.
    std::optional<float> Intersect(const Ray& ray) const;
};

inline float Clamp01(float value) {
    return glm::clamp(value, 0.0f, 1.0f);
}

/// `t` is clamped to 0..1, here and in `Slerp` and `LerpAngle`.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * Clamp01(t);
}
Color Lerp(const Color& from, const Color& to, float t);
Quat Slerp(const Quat& from, const Quat& to, float t);
float LerpAngle(float from, float to, float t);
/// Where `value` lies between the two, clamped to 0..1; 0 when they are equal.
float InverseLerp(float from, float to, float value);

bool Approximately(float a, float b);
bool IsFinite(Vec3 vector);
/// `value` wrapped into [0, length).
float Repeat(float value, float length);
/// The shortest turn between two angles, from -180 to 180.
float DeltaAngle(float from, float to);

float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees);

/// The direction of a vector, or zero for one too short to have any.
Vec2 Normalized(Vec2 vector);
Vec3 Normalized(Vec3 vector);
Vec3 ProjectOnPlane(Vec3 vector, Vec3 normal);
float Angle(Vec3 a, Vec3 b);
float Angle(const Quat& a, const Quat& b);
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);

/// Turns about Z, then X, then Y. A positive X angle looks down.
Quat FromEuler(Vec3 degrees);
/// Each angle in [0, 360).
Vec3 ToEuler(const Quat& rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// The rotation whose +Z is `forward`; no rotation for a zero vector.
Quat LookRotation(Vec3 forward, Vec3 up = Axis::Up);
Quat FromToRotation(Vec3 from, Vec3 to);

Mat4 Compose(Vec3 position, const Quat& rotation, Vec3 scale);

/// Smooth noise, roughly from 0 to 1.
float PerlinNoise(float x, float y);

} // namespace Engine
