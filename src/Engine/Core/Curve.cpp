/*
 * Evaluates a curve by cubic interpolation between neighbouring keys, and reads its keys from
 * JSON, working out the slopes left out.
 */
#include "Engine/Core/Curve.h"

#include <algorithm>

namespace Engine {

float Curve::Evaluate(float time) const {
    if (_keys.empty())
        return 0;
    // Finds the first key strictly later than the time, so a time exactly on a key starts that
    // key's span.
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
    if (next == _keys.begin())
        return next->value;
    const Key& from = *(next - 1);
    if (next == _keys.end())
        return from.value;
    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    const float blend = t * t * (3 - 2 * t);
    // With Linear at 0.25, blend is 0.15625 and the slopes add 0.09375, giving 0.25.
    return Lerp(from.value, next->value, blend) + span * t * (1 - t) * (from.slope * (1 - t) - next->slope * t);
}

void Codec<Curve>::Read(const Json& json, Curve& curve, LoadContext&) {
    const Json::Array& items = json.Items();
    std::vector<Curve::Key> keys;
    for (const Json& item : items) {
        const Vec3 parts = item.Items().size() == 2 ? Vec3(ReadValue<Vec2>(item), 0) : ReadValue<Vec3>(item);
        // Equal times are refused too, as they would make a span of zero to divide by.
        if (!keys.empty() && parts.x <= keys.back().time)
            item.Fail("a curve's keys must be in order of time");
        keys.push_back({parts.x, parts.y, parts.z});
    }
    // A second pass, since a slope needs the key after it; a lone key keeps slope 0. For (0, 0),
    // (1, 2), (4, 3) the slopes are 2, 0.75 and 1/3.
    for (std::size_t i = 0; i < keys.size() && keys.size() > 1; ++i) {
        const Curve::Key& before = keys[i == 0 ? 0 : i - 1];
        const Curve::Key& after = keys[std::min(i + 1, keys.size() - 1)];
        if (items[i].Items().size() == 2)
            keys[i].slope = (after.value - before.value) / (after.time - before.time);
    }
    curve = Curve(std::move(keys));
}

} // namespace Engine
