#include "Engine/Rendering/Texture.h"

#include "Engine/Rendering/Graphics.h"
#include "Engine/Rendering/Material.h"

namespace Engine {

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
