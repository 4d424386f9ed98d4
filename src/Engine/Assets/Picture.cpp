/*
 * Turns PNG and JPEG bytes into four-channel pixels in main memory, writes such pixels back as
 * PNG, and wraps the decoding as an asset import.
 */
#include "Engine/Assets/Picture.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <cstring>

namespace Engine {

Pixel Pixel::From(const Color& color) {
    // Clamping comes before the cast, which would wrap larger numbers: 1.2 becomes 255, and 0.5
    // gives 127.5, rounded to 128.
    const auto byte = [](float value) { return static_cast<std::uint8_t>(std::lround(Clamp01(value) * 255)); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

Bitmap Bitmap::Decode(std::string_view bytes) {
    constexpr int MaxSide = 8192;
    if (!bytes.starts_with("\x89PNG") && !bytes.starts_with("\xff\xd8"))
        throw Error("the picture is neither PNG nor JPEG");
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int length = static_cast<int>(bytes.size());
    Vec2Int size;
    int channels = 0;
    // The size is read from the header alone, so an oversized picture is refused before its pixels
    // are decoded. An unreadable header passes here and is left to the decoding below.
    if (stbi_info_from_memory(data, length, &size.x, &size.y, &channels) && std::max(size.x, size.y) > MaxSide)
        throw Error("the picture is larger than {0} by {0}", MaxSide);

    // Asking for 4 channels makes the result match Pixel byte for byte, whatever the file holds;
    // the copy below relies on it.
    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(data, length, &size.x, &size.y, &channels, 4), stbi_image_free);
    if (!decoded || size.x <= 0 || size.y <= 0)
        throw Error("the picture is damaged");
    Bitmap bitmap(size);
    std::memcpy(bitmap.pixels.data(), decoded.get(), bitmap.pixels.size() * sizeof(Pixel));
    return bitmap;
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    if (!stbi_write_png(file.c_str(), size.x, size.y, 4, pixels.data(), 0))
        throw Error("{} cannot be written", file.string());
}

Owned<Picture> Picture::Import(const AssetSource& source) {
    auto picture = MakeOwned<Picture>();
    picture->bitmap = Bitmap::Decode(source.Bytes());
    return picture;
}

} // namespace Engine
