#pragma once

#include "CodeBase/Utility/Common.h"

namespace CodeBase::Utility {

/// From x to y, both included.
inline float RandomInRange(Vec2 range) {
    return Random::Range(range.x, range.y);
}

/// From x up to but not including y.
inline int RandomInRange(Vec2Int range) {
    return Random::Range(range.x, range.y);
}

inline Vec2 XZ(Vec3 vector) {
    return {vector.x, vector.z};
}

inline Vec2 YZ(Vec3 vector) {
    return {vector.y, vector.z};
}

inline Quat Quaternion(Vec3 eulerDegrees) {
    return FromEuler(eulerDegrees);
}

} // namespace CodeBase::Utility
