#pragma once

#include "Engine/Assets/Picture.h"
#include "Engine/Scene/SceneObject.h"

#include <array>

namespace Engine {

/// The linear light on surfaces that face +X, -X, +Y, -Y, +Z and -Z.
using AmbientCube = std::array<Vec3, 6>;

/// The light that a texel of a lightmap or a light grid stands for.
inline float DecodeLight(std::uint8_t texel) {
    const float value = static_cast<float>(texel) / 255;
    return 4 * value * value;
}

/// A level's baked light, sampled on a grid, for the things that have no lightmap.
class LightGrid : public Asset {
public:
    static void Describe(Type<LightGrid>& type);

    AmbientCube Sample(Vec3 position) const;

private:
    void Validate() const;

    Vec3 origin{0};
    float spacing = 1;
    Vec3Int size{0};
    Ref<Picture> picture;
};

/// Makes a grid the light of the level. The one enabled last counts; with none, things are lit as in a studio.
class Lighting : public Component {
public:
    static void Describe(Type<Lighting>& type);

    static AmbientCube At(Vec3 position);
    static AmbientCube Studio();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<LightGrid> grid;
};

/// The settings of a spot light along the object's +Z. Whoever owns it passes them to the global shader values.
class Light : public Component {
public:
    static void Describe(Type<Light>& type);

    float range = 12;
    float spotAngle = 50;
};

} // namespace Engine
