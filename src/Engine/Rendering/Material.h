#pragma once

#include "Engine/Assets/Model.h"
#include "Engine/Rendering/Texture.h"

#include <map>
#include <string>
#include <string_view>

namespace Engine {

/// The names of the values that the renderer reads.
namespace ShaderProperty {
inline constexpr std::string_view BaseColor = "_BaseColor";
inline constexpr std::string_view EmissionColor = "_EmissionColor";
inline constexpr std::string_view Alpha = "_Alpha"; ///< Multiplies the base colour's.
inline constexpr std::string_view DrawPosition = "_DrawPosition";
inline constexpr std::string_view BrushWidth = "_BrushWidth";

// The global values of the one spot light. The angle is the whole cone's; the falloff is the share of it that fades.
inline constexpr std::string_view SpotPosition = "_SpotPosition";
inline constexpr std::string_view SpotDirection = "_SpotDirection";
inline constexpr std::string_view SpotRange = "_SpotRange";
inline constexpr std::string_view SpotAngle = "_SpotAngle";
inline constexpr std::string_view Falloff = "_Falloff";
} // namespace ShaderProperty

/// Numbers and vectors by name; one that was never set is zero.
class ShaderValues {
public:
    void SetVector(std::string_view name, Vec4 value) { _values.insert_or_assign(std::string(name), value); }
    void SetFloat(std::string_view name, float value) { SetVector(name, Vec4(value)); }
    Vec4 GetVector(std::string_view name, Vec4 fallback = Vec4(0)) const;
    float GetFloat(std::string_view name, float fallback = 0) const { return GetVector(name, Vec4(fallback)).x; }

private:
    std::map<std::string, Vec4, std::less<>> _values;
};

/// The values that all materials see.
ShaderValues& GlobalShaderValues();

/// How a surface looks: `color` x `texture` x the vertex colour x the light, plus `emission`.
struct Material : Asset, ShaderValues {
    static void Describe(Type<Material>& type);
    /// A model's material, by name or number: "models/Door.glb#Paint".
    static Owned<Material> Import(const AssetSource& source);

    /// For `ShaderProperty::BaseColor` and `EmissionColor`.
    void SetColor(std::string_view name, Color value);

    Color color;
    Ref<Texture> texture;
    Color emission{0, 0, 0};
    Ref<Texture> emissionTexture;
    AlphaMode alphaMode = AlphaMode::Opaque;
    bool doubleSided = false;
    bool unlit = false;
};

} // namespace Engine
