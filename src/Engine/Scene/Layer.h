#pragma once

#include "Engine/Core/Codec.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// One of up to 32 named groups of scene objects. "Default", "UI" and "IgnoreRaycast" always exist;
/// the content declares the others.
struct Layer {
    int index = 0;

    static constexpr int MaxCount = 32;

    static void Declare(const std::string& name);
    /// Fails for a name that was not declared.
    static Layer Named(std::string_view name);

    bool operator==(const Layer&) const = default;
};

struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    static constexpr LayerMask Of(Layer layer) { return {1u << layer.index}; }
    static LayerMask Named(std::initializer_list<std::string_view> names);

    constexpr bool Contains(Layer layer) const { return (bits & Of(layer).bits) != 0; }
    constexpr LayerMask With(Layer layer) const { return {bits | Of(layer).bits}; }
    constexpr LayerMask Without(Layer layer) const { return {bits & ~Of(layer).bits}; }
    bool operator==(const LayerMask&) const = default;
};

namespace Layers {
inline constexpr Layer Default{0};
inline constexpr Layer UI{1};
inline constexpr Layer IgnoreRaycast{2};
} // namespace Layers

template <>
struct Codec<Layer> {
    static void Read(const Json& json, Layer& layer, LoadContext& context);
};

/// A list of layer names, in which "*" adds all of them and "-Name" takes one out.
template <>
struct Codec<LayerMask> {
    static void Read(const Json& json, LayerMask& mask, LoadContext& context);
};

} // namespace Engine
