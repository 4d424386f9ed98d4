/*
 * Turns layer names into indices and bit masks through one shared table. A name's place in the
 * table is its index, so names are only appended, and the three built-in ones come first to match
 * the constants in Layers.
 */
#include "Engine/Scene/Layer.h"

#include "Engine/Core/Runtime.h"

#include <algorithm>

namespace Engine {
namespace {

struct LayerTable : virtual Object {
    std::vector<std::string> names{"Default", "UI", "IgnoreRaycast"};
};

std::optional<Layer> FindLayer(std::string_view name) {
    const auto& names = Subsystem<LayerTable>().names;
    const auto found = std::ranges::find(names, name);
    return found == names.end() ? std::nullopt : std::optional(Layer{static_cast<int>(found - names.begin())});
}

Layer ReadLayer(std::string_view name, const Json& place) {
    if (const auto layer = FindLayer(name))
        return *layer;
    place.Fail("unknown layer \"{}\"", name);
}

} // namespace

void Layer::Declare(const std::string& name) {
    auto& names = Subsystem<LayerTable>().names;
    // Declaring a name again changes nothing, even when the table is full.
    if (FindLayer(name))
        return;
    // Index 31 is the last that fits a 32-bit mask.
    if (names.size() == MaxCount)
        throw Error("There is no room for the layer \"{}\"", name);
    names.push_back(name);
}

Layer Layer::Named(std::string_view name) {
    if (const auto layer = FindLayer(name))
        return *layer;
    throw Error("There is no layer \"{}\"", name);
}

LayerMask LayerMask::Named(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (const std::string_view name : names)
        mask = mask.With(Layer::Named(name));
    return mask;
}

void Codec<Layer>::Read(const Json& json, Layer& layer, LoadContext&) {
    layer = ReadLayer(json.AsString(), json);
}

void Codec<LayerMask>::Read(const Json& json, LayerMask& mask, LoadContext&) {
    // Items apply in order: "*" then "-UI" gives 0xFFFFFFFD, all but bit 1, while "-UI" then "*"
    // gives every bit. "*" also covers layers that are declared later.
    mask = {};
    for (const Json& item : json.Items()) {
        const std::string_view name = item.AsString();
        if (name == "*")
            mask = LayerMask::All();
        else if (name.starts_with('-'))
            mask = mask.Without(ReadLayer(name.substr(1), item));
        else
            mask = mask.With(ReadLayer(name, item));
    }
}

} // namespace Engine
