#include "CodeBase/Tweens/TweenEasing.h"

#include <cmath>

namespace CodeBase::Tweens {
namespace {

/// The "in" form of each family, in the order of `TweenType`. The other two forms are its mirror images.
constexpr std::array<float (*)(float), 7> EaseIn = {
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return 1 - std::cos(t * Pi / 2); },
    [](float t) { return t == 0 ? 0 : std::exp2(10 * (t - 1)); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
};

} // namespace

float TweenEasing::Evaluate(float t, TweenType type, const Curve* customCurve) {
    if (type == TweenType::Custom && customCurve)
        return customCurve->Evaluate(t);
    if (type < TweenType::EaseInQuad || type > TweenType::EaseInOutCirc)
        return t;

    const int index = static_cast<int>(type) - static_cast<int>(TweenType::EaseInQuad);
    const auto in = EaseIn[index / 3];
    if (index % 3 == 0)
        return in(t);
    if (index % 3 == 1)
        return 1 - in(1 - t);
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

} // namespace CodeBase::Tweens
