#pragma once

#include "Engine/Core/Math.h"

#include <map>

namespace Engine::Gl {

/// What a program does besides drawing vertex colours. A software renderer pays for every line of a shader,
/// so each combination is a program of its own.
enum Feature : unsigned {
    Textured = 1 << 0,
    Lightmapped = 1 << 1,
    GridLit = 1 << 2,
    SpotLit = 1 << 3,
    Skinned = 1 << 4,
    Emissive = 1 << 5,
    EmissionTextured = 1 << 6,
    Masked = 1 << 7,
    Swollen = 1 << 8,  ///< One plain colour, pushed outwards by some pixels.
    FlatTint = 1 << 9, ///< Each triangle has one colour, which is then not blended across it.
};

enum Attribute : unsigned { Position, Tint, Uv, LightmapUv, Normal, Joints, Weights, SmoothNormal };
enum TextureUnit : int { BaseUnit, LightmapUnit, EmissionUnit };

/// A program and the places of its uniforms.
struct Program {
    unsigned id = 0;
    int viewProjection, model, bones, color, emission, ambient, spotPosition, spotDirection, spotCone, swell;
};

class Shaders {
public:
    Shaders() = default;
    Shaders(const Shaders&) = delete;
    ~Shaders();

    /// Makes the program with these features current; it is compiled on first use.
    const Program& Use(unsigned features);

private:
    std::map<unsigned, Program> _programs;
};

/// Shaders multiply colours and light as they are encoded for the screen. With a pure power curve that gives the
/// same picture as working in linear light, and saves converting every pixel twice.
inline Vec3 Encode(Vec3 linear) {
    return glm::pow(glm::max(linear, 0.0f), Vec3(1 / 2.2f));
}

} // namespace Engine::Gl
