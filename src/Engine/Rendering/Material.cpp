/*
 * Looks up shader values by name and turns the surfaces of a loaded model into materials. An
 * import goes through the asset store for the model, finds the surface that the path's part picks,
 * encodes its linear colours and loads its pictures from the same file.
 */
#include "Engine/Rendering/Material.h"

namespace Engine {
namespace {

struct Globals : virtual Object, ShaderValues {};

// Encodes with the sRGB curve: a linear 0.5 becomes about 0.735. The straight piece near black
// meets the power curve at about 0.04. Alpha is no light, so it passes unchanged.
Color FromLinear(Vec4 linear) {
    const auto encode = [](float x) { return x <= 0.0031308f ? 12.92f * x : 1.055f * std::pow(x, 1 / 2.4f) - 0.055f; };
    return {encode(linear.r), encode(linear.g), encode(linear.b), linear.a};
}

} // namespace

Vec4 ShaderValues::GetVector(std::string_view name, Vec4 fallback) const {
    const auto found = _values.find(name);
    return found == _values.end() ? fallback : found->second;
}

ShaderValues& GlobalShaderValues() {
    return Subsystem<Globals>();
}

void Material::Describe(Type<Material>& type) {
    type.Field("color", &Material::color)
        .Field("texture", &Material::texture)
        .Field("emission", &Material::emission)
        .Field("emissionTexture", &Material::emissionTexture)
        .Field("alphaMode", &Material::alphaMode)
        .Field("doubleSided", &Material::doubleSided)
        .Field("unlit", &Material::unlit);
}

Owned<Material> Material::Import(const AssetSource& source) {
    auto& store = Subsystem<AssetStore>();
    const Ref<Model> model = store.Load<Model>(source.file);
    const auto image = [&](int index) {
        // A negative index means that the surface has no picture. Otherwise picture 2 is asked for
        // as the model's path plus "#2", the form that Texture::Import takes apart.
        return index < 0 ? nullptr : store.Load<Texture>(fmt::format("{}#{}", source.file, index));
    };
    for (std::size_t i = 0; i < model->surfaces.size(); ++i) {
        const Model::Surface& surface = model->surfaces[i];
        // The first match wins, so for the part "1" a surface 0 that is named "1" comes before
        // surface 1.
        if (source.part != surface.name && source.part != std::to_string(i))
            continue;
        auto material = MakeOwned<Material>();
        material->color = FromLinear(surface.baseColor);
        material->texture = image(surface.baseImage);
        material->emission = FromLinear(Vec4(surface.emission, 1));
        material->emissionTexture = image(surface.emissionImage);
        material->alphaMode = surface.alphaMode;
        material->doubleSided = surface.doubleSided;
        return material;
    }
    throw Error("the model has no such material");
}

void Material::SetColor(std::string_view name, Color value) {
    // These two names lead to fields, not to the named values: SetVector with the same name leaves
    // the fields as they are.
    if (name == ShaderProperty::BaseColor)
        color = value;
    else if (name == ShaderProperty::EmissionColor)
        emission = value;
    else
        throw Error("A material has no colour {}", name);
}

} // namespace Engine
