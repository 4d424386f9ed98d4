#include "Engine/Rendering/Texture.h"

#include "Engine/Rendering/Graphics.h"
#include "Engine/Rendering/Material.h"

namespace Engine {
namespace {

/// Where a linear filter samples a side of `from` pixels for each of `to` pixels that cover it: the first of the two
/// pixels it blends, and the second's weight in 256ths.
std::vector<std::pair<int, int>> Taps(int from, int to) {
    std::vector<std::pair<int, int>> taps(to);
    for (int i = 0; i < to; ++i) {
        const float at = (static_cast<float>(i) + 0.5f) * static_cast<float>(from) / static_cast<float>(to) - 0.5f;
        const auto fixed = static_cast<int>(std::lround(std::max(at, 0.0f) * 256));
        taps[i] = {std::min(fixed >> 8, from - 1), fixed & 255};
    }
    return taps;
}

Pixel Blend(Pixel first, Pixel second, int weight) {
    const auto channel = [&](std::uint8_t from, std::uint8_t to) {
        return static_cast<std::uint8_t>((from * 256 + (to - from) * weight + 128) >> 8);
    };
    return {channel(first.r, second.r), channel(first.g, second.g), channel(first.b, second.b),
            channel(first.a, second.a)};
}

Bitmap Halve(const Bitmap& source) {
    Bitmap half(glm::max(source.size / 2, Vec2Int(1)));
    const auto columns = Taps(source.size.x, half.size.x);
    const auto rows = Taps(source.size.y, half.size.y);
    for (int y = 0; y < half.size.y; ++y) {
        const auto [top, down] = rows[y];
        const int bottom = std::min(top + 1, source.size.y - 1);
        for (int x = 0; x < half.size.x; ++x) {
            const auto [left, across] = columns[x];
            const int right = std::min(left + 1, source.size.x - 1);
            half.At(x, y) = Blend(Blend(source.At(left, top), source.At(right, top), across),
                                  Blend(source.At(left, bottom), source.At(right, bottom), across), down);
        }
    }
    return half;
}

} // namespace

Owned<Texture> Texture::Import(const AssetSource& source) {
    if (!source.file.ends_with(".glb"))
        return MakeOwned<Texture>(Bitmap::Decode(source.Bytes()));
    const Ref<Model> model = Subsystem<AssetStore>().Load<Model>(source.file);
    for (std::size_t i = 0; i < model->images.size(); ++i) {
        if (source.part == std::to_string(i)) {
            auto texture = MakeOwned<Texture>(Bitmap::Decode(model->images[i]));
            texture->repeats = true;
            return texture;
        }
    }
    throw Error("the model has no such picture");
}

const std::vector<Bitmap>& Texture::Mipmaps() const {
    if (std::exchange(_mipmapsRevision, _revision) != _revision) {
        _mipmaps.clear();
        for (const Bitmap* above = &_bitmap; above->size.x > 1 || above->size.y > 1; above = &_mipmaps.back())
            _mipmaps.push_back(Halve(*above));
    }
    return _mipmaps;
}

void RenderTexture::Describe(Type<RenderTexture>& type) {
    type.Field("size", &RenderTexture::size)
        .Field("initialColor", &RenderTexture::initialColor)
        .Field("updateMaterial", &RenderTexture::updateMaterial)
        .Check([](const RenderTexture& texture) {
            if (glm::clamp(texture.size, 1, 4096) != texture.size)
                throw Error("a render texture's sides must be from 1 to 4096");
        });
}

void RenderTexture::Initialize() {
    Edit() = Bitmap(size, Pixel::From(initialColor));
}

void RenderTexture::Update() {
    if (Pixels().size != size)
        Initialize();
    const Vec2 centre = updateMaterial->GetVector(ShaderProperty::DrawPosition);
    const float radius = updateMaterial->GetFloat(ShaderProperty::BrushWidth);
    const Vec2Int first = glm::clamp(centre - radius, 0.0f, 1.0f) * Vec2(size);
    const Vec2Int last = glm::ceil(glm::clamp(centre + radius, 0.0f, 1.0f) * Vec2(size));
    if (radius <= 0 || first.x >= last.x || first.y >= last.y)
        return;

    constexpr float SolidShare = 0.75f;
    Bitmap& bitmap = Edit();
    for (int y = first.y; y < last.y; ++y) {
        for (int x = first.x; x < last.x; ++x) {
            const float distance = glm::distance((Vec2(x, y) + 0.5f) / Vec2(size), centre);
            const float cover = 1 - glm::smoothstep(radius * SolidShare, radius, distance);
            Pixel& pixel = bitmap.At(x, y);
            for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b, &pixel.a})
                *channel = std::max(*channel, static_cast<std::uint8_t>(cover * 255));
        }
    }
}

Bitmap RenderTexture::ReadBack() const {
    return Graphics::ReadTarget(*this).value_or(Pixels().size == size ? Pixels()
                                                                      : Bitmap(size, Pixel::From(initialColor)));
}

} // namespace Engine
