/*
 * Reads rotations and colours from the short forms that content may use for them.
 */
#include "Engine/Core/Codec.h"

#include <charconv>

namespace Engine {

void Codec<Quat>::Read(const Json& json, Quat& value, LoadContext&) {
    if (json.Items().size() != 4) {
        value = FromEuler(ReadValue<Vec3>(json));
        return;
    }
    const auto parts = ReadValue<Vec4>(json);
    // The JSON order is x, y, z, w, but the constructor takes w first.
    value = glm::normalize(Quat(parts.w, parts.x, parts.y, parts.z));
}

void Codec<Color>::Read(const Json& json, Color& value, LoadContext&) {
    if (json.IsArray()) {
        const Vec4 parts = json.Items().size() == 3 ? Vec4(ReadValue<Vec3>(json), 1) : ReadValue<Vec4>(json);
        value = {parts.r, parts.g, parts.b, parts.a};
        return;
    }
    // Six digits gain an opaque alpha, so "#ff8000" is read as ff8000ff and gives 1, 0.502, 0, 1.
    const std::string text = json.AsString().size() == 7 ? json.AsString() + "ff" : json.AsString();
    const char* end = text.data() + text.size();
    std::uint32_t bits = 0;
    // Parsing must reach the end, or a stray character after some valid digits would pass.
    if (text.size() != 9 || text[0] != '#' || std::from_chars(text.data() + 1, end, bits, 16).ptr != end)
        json.Fail("{} is not a colour", json.Dump());
    const auto channel = [bits](int shift) { return static_cast<float>((bits >> shift) & 0xff) / 255; };
    value = {channel(24), channel(16), channel(8), channel(0)};
}

} // namespace Engine
