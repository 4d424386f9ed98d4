/*
 * Rasterises occluding triangles into a small grid of 1 / depth and tests boxes against it.
 * AddOccluder clips and projects, Fill keeps the greatest value per cell, and Sees looks for a
 * cell where the box may be nearer. The grid starts at zero, which hides nothing, and is not
 * cleared here, so occluders must be added before the queries they should affect.
 */
#include "Engine/Rendering/Visibility.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr float Near = 0.05f;

// Each axis doubles the corners filled so far, adding 1, 2, then 4. The transform is linear, so
// adding a scaled column replaces a full product.
std::array<Vec4, 8> Corners(const Bounds& bounds, const Mat4& toClip) {
    std::array<Vec4, 8> corners{toClip * Vec4(bounds.min, 1)};
    const Vec3 size = bounds.Size();
    for (int axis = 0; axis < 3; ++axis)
        for (int i = 0; i < 1 << axis; ++i)
            corners[i + (1 << axis)] = corners[i] + toClip[axis] * size[axis];
    return corners;
}

/// Whether all the points lie beyond one side of the view.
template <std::size_t N>
bool AreOutside(const std::array<Vec4, N>& points) {
    // One bit per side; the AND keeps a side only if every point is beyond it. False therefore
    // does not prove visibility.
    unsigned common = ~0u;
    for (const Vec4& p : points)
        common &= (p.x < -p.w) | (p.x > p.w) << 1 | (p.y < -p.w) << 2 | (p.y > p.w) << 3 | (p.z < -p.w) << 4 |
                  (p.z > p.w) << 5;
    return common != 0;
}

} // namespace

Vec3 Visibility::Project(Vec4 clip) {
    return {(Vec2(clip) / clip.w + 1.0f) * Vec2(Width, Height) / 2.0f, 1 / clip.w};
}

void Visibility::AddOccluder(const Triangle& triangle, const Mat4& toClip) {
    const std::array<Vec4, 3> clip{toClip * Vec4(triangle[0], 1), toClip * Vec4(triangle[1], 1),
                                   toClip * Vec4(triangle[2], 1)};
    if (AreOutside(clip))
        return;
    // Cut at the camera's own near plane: what it does not draw hides nothing.
    std::array<Vec3, 4> polygon;
    std::size_t count = 0;
    for (std::size_t i = 0; i < 3; ++i) {
        const Vec4& from = clip[i];
        const Vec4& to = clip[(i + 1) % 3];
        const float fromInside = from.z + from.w;
        const float toInside = to.z + to.w;
        if (fromInside >= 0)
            polygon[count++] = Project(from);
        // Distances 1 and -3 from the plane give a mix of 0.25. One cut leaves a triangle at most
        // four corners, the size of polygon.
        if ((fromInside >= 0) != (toInside >= 0))
            polygon[count++] = Project(glm::mix(from, to, fromInside / (fromInside - toInside)));
    }
    for (std::size_t i = 2; i < count; ++i)
        Fill(polygon[0], polygon[i - 1], polygon[i]);
}

void Visibility::Fill(Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 normal = glm::cross(b - a, c - a);
    // Drops back faces, nearly edge-on ones and NaN before the division below. The sort must come
    // later, since a swap reverses the facing.
    if (!(normal.z < -0.01f))
        return;
    // 1 / depth is linear across the picture, so one slope serves the whole triangle.
    const Vec2 slope = -Vec2(normal) / normal.z;
    // The first cell whose centre is at or past the place: 2.3 gives 2, 2.6 gives 3.
    const auto sample = [](float place, int count) {
        return static_cast<int>(std::ceil(std::clamp(place - 0.5f, 0.0f, float(count))));
    };
    if (a.y > b.y)
        std::swap(a, b);
    if (b.y > c.y)
        std::swap(b, c);
    if (a.y > b.y)
        std::swap(a, b);
    for (int row = sample(a.y, Height), end = sample(c.y, Height); row < end; ++row) {
        const float y = static_cast<float>(row) + 0.5f;
        const auto crossing = [y](Vec3 from, Vec3 to) {
            return from.x + (to.x - from.x) * (y - from.y) / std::max(to.y - from.y, 1e-9f);
        };
        const float along = crossing(a, c);
        const float across = y < b.y ? crossing(a, b) : crossing(b, c);
        const float start = a.z + slope.y * (y - a.y) + slope.x * (0.5f - a.x);
        float* cells = &_nearness[std::size_t(row) * Width];
        for (int x = sample(std::min(along, across), Width), last = sample(std::max(along, across), Width); x < last;
             ++x)
            cells[x] = std::max(cells[x], start + slope.x * static_cast<float>(x));
    }
}

bool Visibility::IsInView(const Bounds& bounds) const {
    return !AreOutside(Corners(bounds, _worldToClip));
}

bool Visibility::Sees(const Bounds& bounds, const Mat4& toClip) const {
    constexpr float DepthMargin = 1.02f;
    const std::array<Vec4, 8> corners = Corners(bounds, toClip);
    if (AreOutside(corners))
        return false;
    // A corner this close to the camera, or behind it, has no usable projection, so the box counts
    // as seen.
    if (std::ranges::any_of(corners, [](Vec4 corner) { return !(corner.w >= Near); }))
        return true;
    Bounds area{Project(corners[0]), Project(corners[0])};
    for (const Vec4& corner : corners)
        area.Include(Project(corner));
    // A cell more on every side, since an occluder's edge may cross a cell that it is counted for.
    const Vec2 limit(Width - 1, Height - 1);
    const Vec2Int first = glm::clamp(Vec2(area.min) - 1.0f, Vec2(0), limit);
    const Vec2Int last = glm::clamp(Vec2(area.max) + 1.0f, Vec2(0), limit);
    // The nearest corner has the greatest 1 / depth. A cell hides the box only if its value is
    // more than 2% above that.
    const float nearest = area.max.z * DepthMargin;
    for (int y = first.y; y <= last.y; ++y)
        for (int x = first.x; x <= last.x; ++x)
            if (_nearness[std::size_t(y) * Width + x] <= nearest)
                return true;
    return false;
}

} // namespace Engine
