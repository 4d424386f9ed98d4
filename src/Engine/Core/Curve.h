#pragma once

#include "Engine/Core/Codec.h"

#include <vector>

namespace Engine {

/// A value over time, smooth through its keys and level beyond them. Without keys it is 0.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float slope = 0;
    };

    Curve() = default;
    /// The keys must be in order of time.
    explicit Curve(std::vector<Key> keys) : _keys(std::move(keys)) {}

    /// From (0, 0) to (1, 1).
    static Curve Linear() { return Curve({{0, 0, 1}, {1, 1, 1}}); }
    static Curve EaseInOut() { return Curve({{0, 0, 0}, {1, 1, 0}}); }

    float Evaluate(float time) const;
    const std::vector<Key>& Keys() const { return _keys; }

private:
    std::vector<Key> _keys;
};

/// A list of [time, value] or [time, value, slope]; a slope left out follows the neighbouring keys.
template <>
struct Codec<Curve> {
    static void Read(const Json& json, Curve& curve, LoadContext& context);
};

} // namespace Engine
