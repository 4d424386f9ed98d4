/*
 * Provides ambient light as a cube of colours, one for each direction a surface can face. A grid
 * keeps its cubes in a picture and blends the nearest eight for a position. Enabled Lighting
 * components form a list whose last entry supplies the grid, with a fixed studio light as the
 * fallback.
 */
#include "Engine/Rendering/Lighting.h"

#include "Engine/Rendering/RenderWorld.h"

namespace Engine {

void LightGrid::Describe(Type<LightGrid>& type) {
    type.Field("origin", &LightGrid::origin)
        .Field("spacing", &LightGrid::spacing)
        .Field("size", &LightGrid::size)
        .Field("picture", &LightGrid::picture)
        .Check(&LightGrid::Validate);
}

void LightGrid::Validate() const {
    if (spacing <= 0 || glm::clamp(size, 1, 1024) != size)
        throw Error("the grid's spacing or size is out of range");
    // A cell takes six pixels in a row, and each pair of y and z has its own row. A size of (4, 2,
    // 3) needs a picture of 24 by 6.
    if (!picture || picture->bitmap.size != Vec2Int(6 * size.x, size.y * size.z))
        throw Error("the picture does not match the grid's size");
}

AmbientCube LightGrid::Sample(Vec3 position) const {
    // Positions outside the grid take the light at its edge.
    const Vec3 place = glm::clamp((position - origin) / spacing, Vec3(0), Vec3(size - 1));
    const Vec3Int base = place;
    AmbientCube light{};
    float total = 0;
    for (int corner = 0; corner < 8; ++corner) {
        // The bits of the number choose the corner: 5 is (1, 0, 1).
        const Vec3Int step(corner & 1, corner >> 1 & 1, corner >> 2);
        const Vec3Int cell = glm::min(base + step, size - 1);
        const Pixel* faces = &picture->bitmap.At(6 * cell.x, cell.y * size.z + cell.z);
        if (faces->a == 0) // Inside a wall.
            continue;
        // The extra 0.001 keeps neighbours from weighing nothing. On a point whose own cell is in
        // a wall, they supply all the light once it is divided by the total.
        const Vec3 share = 1.001f - glm::abs(place - Vec3(base + step));
        const float weight = share.x * share.y * share.z;
        for (std::size_t i = 0; i < light.size(); ++i)
            light[i] += weight * Vec3(DecodeLight(faces[i].r), DecodeLight(faces[i].g), DecodeLight(faces[i].b));
        total += weight;
    }
    // All eight cells can be inside walls, which leaves a plain grey.
    for (Vec3& face : light)
        face = total > 0 ? face / total : Vec3(0.3f);
    return light;
}

void Lighting::Describe(Type<Lighting>& type) {
    type.Base<Component>().Field("grid", &Lighting::grid);
}

AmbientCube Lighting::At(Vec3 position) {
    const auto& lightings = Subsystem<RenderWorld>().lightings;
    // If the last one has no grid, the studio light is used, even when an earlier one has a grid.
    return !lightings.empty() && lightings.back()->grid ? lightings.back()->grid->Sample(position) : Studio();
}

AmbientCube Lighting::Studio() {
    return {Vec3(0.45f, 0.5f, 0.6f),
            Vec3(0.8f, 0.75f, 0.68f),
            Vec3(1.15f, 1.1f, 1.02f),
            Vec3(0.25f, 0.25f, 0.3f),
            Vec3(0.7f),
            Vec3(0.85f)};
}

void Lighting::OnEnable() {
    Subsystem<RenderWorld>().lightings.push_back(this);
}

void Lighting::OnDisable() {
    // The list holds plain pointers, so a component must leave it when disabled. It may leave from
    // the middle; the order of the others stays.
    std::erase(Subsystem<RenderWorld>().lightings, this);
}

void Light::Describe(Type<Light>& type) {
    type.Base<Component>().Field("range", &Light::range).Field("spotAngle", &Light::spotAngle);
}

} // namespace Engine
