/*
 * Draws random numbers by stepping a 64-bit state and scrambling a copy of it; the `Random`
 * functions share the current runtime's generator, so each draw shifts what later callers get.
 */
#include "Engine/Core/Random.h"

#include "Engine/Core/Runtime.h"

namespace Engine {

std::uint64_t RandomGenerator::Next() {
    std::uint64_t bits = _state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

int RandomGenerator::Range(int min, int max) {
    const std::uint64_t bits = Next();
    // The draw is already made, so an empty range uses up one number like any other.
    if (max <= min)
        return min;
    return static_cast<int>(min +
                            static_cast<std::int64_t>(bits % static_cast<std::uint64_t>(std::int64_t{max} - min)));
}

float RandomGenerator::Range(float min, float max) {
    constexpr float Largest = (1 << 24) - 1;
    // 24 random bits fit a float exactly, so the largest draw gives 16777215 / 16777215 = 1.
    return Lerp(min, max, static_cast<float>(Next() >> 40) / Largest);
}

int Random::Range(int min, int max) {
    return Runtime::Current().Generator().Range(min, max);
}

float Random::Range(float min, float max) {
    return Runtime::Current().Generator().Range(min, max);
}

float Random::Value() {
    return Range(0.0f, 1.0f);
}

Vec2 Random::InsideUnitCircle() {
    for (;;)
        if (const Vec2 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)}; glm::length(point) <= 1)
            return point;
}

} // namespace Engine
