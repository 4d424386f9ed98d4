#pragma once

#include "Engine/Assets/AssetStore.h"

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

namespace Engine {

struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    static Pixel From(const Color& color);
    Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    bool operator==(const Pixel&) const = default;
};

/// Pixels in main memory, in rows from the top, with straight alpha.
struct Bitmap {
    Vec2Int size{0};
    std::vector<Pixel> pixels;

    Bitmap() = default;
    explicit Bitmap(Vec2Int size, Pixel fill = {}) : size(size), pixels(std::size_t(size.x) * size.y, fill) {}

    /// From the bytes of a PNG or JPEG file.
    static Bitmap Decode(std::string_view bytes);
    void SavePng(const std::filesystem::path& file) const;

    Pixel& At(int x, int y) { return pixels[std::size_t(y) * size.x + x]; }
    const Pixel& At(int x, int y) const { return pixels[std::size_t(y) * size.x + x]; }
};

/// A picture file that is read as data. One that is to be drawn is loaded as a `Texture`.
struct Picture : Asset {
    Bitmap bitmap;

    static Owned<Picture> Import(const AssetSource& source);
};

} // namespace Engine
