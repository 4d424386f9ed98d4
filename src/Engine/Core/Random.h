#pragma once

#include "Engine/Core/Math.h"

#include <cstdint>

namespace Engine {

/// A small generator (SplitMix64) that gives the same numbers for a seed on every platform.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed) : _state(seed) {}

    std::uint64_t Next();
    /// From `min` up to but not including `max`; `min` when the range is empty.
    int Range(int min, int max);
    /// Both ends included.
    float Range(float min, float max);

private:
    std::uint64_t _state;
};

/// The runtime's global generator.
namespace Random {
int Range(int min, int max);
float Range(float min, float max);
/// From 0 to 1.
float Value();
Vec2 InsideUnitCircle();
} // namespace Random

} // namespace Engine
