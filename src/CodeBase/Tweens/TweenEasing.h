#pragma once

#include "CodeBase/Utility/Common.h"
#include "Engine/Core/Curve.h"

namespace CodeBase::Tweens {

// clang-format off
enum class TweenType {
    Custom, Linear,
    EaseInQuad, EaseOutQuad, EaseInOutQuad,
    EaseInCubic, EaseOutCubic, EaseInOutCubic,
    EaseInQuart, EaseOutQuart, EaseInOutQuart,
    EaseInQuint, EaseOutQuint, EaseInOutQuint,
    EaseInSine, EaseOutSine, EaseInOutSine,
    EaseInExpo, EaseOutExpo, EaseInOutExpo,
    EaseInCirc, EaseOutCirc, EaseInOutCirc,
};
// clang-format on

namespace TweenEasing {
/// The eased progress; `t` is not clamped. `Custom` without a curve is linear.
float Evaluate(float t, TweenType type, const Curve* customCurve = nullptr);
} // namespace TweenEasing

} // namespace CodeBase::Tweens
