/*
 * Builds the triangles of boxes, pictures, borders, shadows and focus rings. Shapes start as
 * contours, lists of points that Painter fills as a fan or joins in pairs as a band; a band that
 * fades to nothing over about a pixel smooths an edge. Image::Draw compares everything the shape
 * depends on with the last call, and runs Shape again only after a change. The stored vertices are
 * already mapped and shaded by the placement.
 */
#include "Engine/UI/Graphic.h"

namespace Engine {
namespace {

using Vertex = TriangleBatch::Vertex;
using Contour = std::vector<Vec2>;

constexpr int CornerSteps = 8;
constexpr Color FocusColor{1, 0.84f, 0.35f};
constexpr Color ShadowColor{0, 0, 0, 0.4f};

/// The edge of a rounded box, moved outwards by `grow`. It has the same number of points for any `grow`.
Contour RoundedBox(const Rect& box, float radius, float grow) {
    const Vec2 half = glm::max(box.Size() / 2.0f + grow, 0.0f);
    const int steps = radius > 40 ? 2 * CornerSteps : radius > 0 ? CornerSteps : 0;
    // The corner never exceeds half the shorter side, so a large radius gives a capsule or a
    // circle.
    const float corner = radius > 0 ? glm::clamp(radius + grow, 0.0f, std::min(half.x, half.y)) : 0;
    Contour points;
    for (int quarter = 0; quarter < 4; ++quarter) {
        const Vec2 side(quarter == 0 || quarter == 3 ? 1 : -1, quarter < 2 ? 1 : -1);
        for (int step = 0; step <= steps; ++step) {
            const float angle = (float(quarter) + float(step) / float(std::max(steps, 1))) * Pi / 2;
            points.push_back(box.Center() + side * (half - corner) + corner * Vec2(std::cos(angle), std::sin(angle)));
        }
    }
    return points;
}

/// A slice of the box's ellipse, clockwise from the top.
Contour Sector(const Rect& box, float amount, float grow) {
    constexpr int Steps = 48;
    Contour points{box.Center()};
    for (int step = 0; step <= Steps; ++step) {
        const float angle = 2 * Pi * amount * float(step) / Steps;
        points.push_back(box.Center() + (box.Size() / 2.0f + grow) * Vec2(std::sin(angle), std::cos(angle)));
    }
    return points;
}

/// Colours and textures shapes by where their points lie in a box.
struct Painter {
    TriangleBatch& batch;
    const Placement& placement;
    Rect box;
    Color from, to;
    bool sideways = false;
    Ref<Texture> texture = {};

    Vertex At(Vec2 point, float alpha) const {
        // The uv starts at the box's top left and runs down, while y runs up. So `from` lies at
        // the top, or at the left when sideways.
        const Vec2 uv = Vec2(point.x - box.min.x, box.max.y - point.y) / box.Size();
        const Color color = Lerp(from, to, sideways ? uv.x : uv.y);
        return {placement.Map(point), uv, placement.Shade(color.WithAlpha(color.a * alpha))};
    }

    // Makes a fan around the first point, n - 2 triangles for n points, so the whole contour must
    // be visible from that point.
    void Fill(const Contour& contour) const {
        std::vector<Vertex> vertices;
        std::vector<std::uint32_t> indices;
        for (std::uint32_t i = 0; i < contour.size(); ++i) {
            vertices.push_back(At(contour[i], 1));
            if (i >= 2)
                indices.insert(indices.end(), {0, i - 1, i});
        }
        batch.Add(texture, vertices, indices);
    }

    /// The strip between two contours; fading it out smooths an edge.
    void Band(const Contour& a, const Contour& b, float alphaAtB) const {
        std::vector<Vertex> vertices;
        std::vector<std::uint32_t> indices;
        for (std::uint32_t i = 0; i < a.size(); ++i) {
            const auto next = static_cast<std::uint32_t>((i + 1) % a.size());
            vertices.insert(vertices.end(), {At(a[i], 1), At(b[i], alphaAtB)});
            indices.insert(indices.end(), {2 * i, 2 * i + 1, 2 * next + 1, 2 * i, 2 * next + 1, 2 * next});
        }
        batch.Add(texture, vertices, indices);
    }
};

// inner and outer are distances from the box's edge, negative towards the inside. With 2 and 5 at
// one pixel per unit, the ring is solid from 2.5 to 4.5 and fades out at 1.5 and 5.5.
void DrawRing(TriangleBatch& batch, const Placement& placement, const Rect& box, float radius, float inner, float outer,
              Color color) {
    const Painter painter{batch, placement, box, color, color};
    const float soft = 0.5f / placement.pixelsPerUnit;
    const Contour inside = RoundedBox(box, radius, inner + soft);
    // Keeps a ring thinner than a pixel from turning inside out.
    const Contour outside = RoundedBox(box, radius, std::max(outer - soft, inner + soft));
    painter.Band(inside, RoundedBox(box, radius, inner - soft), 0);
    painter.Band(inside, outside, 1);
    painter.Band(outside, RoundedBox(box, radius, outer + soft), 0);
}

} // namespace

// Maps all four corners, since under a rotation any of them may become an extreme.
Rect Placement::Bounds() const {
    Rect bounds{Map(rect.min), Map(rect.min)};
    for (const Vec2& corner : {Vec2(rect.min.x, rect.max.y), rect.max, Vec2(rect.max.x, rect.min.y)})
        bounds = {glm::min(bounds.min, Vec2(Map(corner))), glm::max(bounds.max, Vec2(Map(corner)))};
    return bounds;
}

// A highlight of 0.2 moves the colour a fifth of the way to white, -0.2 a fifth of the way to
// black. Alpha is taken from the colour itself, times that of the placement.
Pixel Placement::Shade(Color color) const {
    const float level = highlight > 0 ? 1 : 0;
    return Pixel::From(Lerp(color, Color{level, level, level}, std::abs(highlight)).WithAlpha(color.a * alpha));
}

void Graphic::Describe(Type<Graphic>& type) {
    type.Base<Component>()
        .Field("color", &Graphic::color)
        .Field("raycastTarget", &Graphic::raycastTarget)
        .Method("SetColor", &Graphic::SetColor);
}

void Image::Describe(Type<Image>& type) {
    type.Base<Graphic>()
        .Field("sprite", &Image::sprite)
        .Field("preserveAspect", &Image::preserveAspect)
        .Field("slice", &Image::slice)
        .Field("radius", &Image::radius)
        .Field("border", &Image::border)
        .Field("borderColor", &Image::borderColor)
        .Field("gradient", &Image::gradient)
        .Field("sideways", &Image::sideways)
        .Field("shadow", &Image::shadow)
        .Field("fill", &Image::fill)
        .Field("fillAmount", &Image::fillAmount)
        .Method("SetFillAmount", &Image::SetFillAmount);
}

void Image::Draw(TriangleBatch& batch, const Placement& placement) {
    // The values follow the order of Look's fields. Whatever Shape reads must be in here, or a
    // change to it would leave the old triangles on screen. The sprite's size is kept apart from
    // its reference, as the same texture can change size.
    const Look look{placement.rect,
                    placement.matrix,
                    placement.pixelsPerUnit,
                    placement.alpha,
                    placement.highlight,
                    color,
                    sprite,
                    sprite ? sprite->Size() : Vec2Int(0),
                    preserveAspect,
                    slice,
                    radius,
                    border,
                    borderColor,
                    gradient,
                    sideways,
                    shadow,
                    fill,
                    fillAmount};
    if (look != _shapedLook) {
        _shapedLook = look;
        _shape.Clear();
        Shape(_shape, placement);
    }
    batch.Append(_shape);
}

void Image::Shape(TriangleBatch& batch, const Placement& placement) const {
    Rect box = placement.rect;
    // Written as a negation so that NaN returns as well. The empty shape is cached like any other.
    if (!(box.Size().x > 0 && box.Size().y > 0 && fillAmount > 0))
        return;
    // A sliced sprite takes this path alone: radius, fill, border, gradient and shadow have no
    // effect on it.
    if (sprite && slice > 0)
        return DrawSliced(batch, placement);
    if (sprite && preserveAspect) {
        // The smaller ratio makes the sprite fit: a 50 by 50 sprite in a 200 by 100 box has ratios
        // 4 and 2, and is drawn 100 by 100 in the middle.
        const Vec2 ratio = box.Size() / Vec2(sprite->Size());
        const Vec2 half = Vec2(sprite->Size()) * std::min(ratio.x, ratio.y) / 2.0f;
        box = {box.Center() - half, box.Center() + half};
    }

    // Only the outline shrinks with fillAmount. The painter keeps the full box, so a half-filled
    // picture is cropped, not squeezed. A vertical fill grows from the bottom.
    Rect shown = box;
    if (fill != Fill::Radial) {
        const int axis = fill == Fill::Horizontal ? 0 : 1;
        shown.max[axis] = Lerp(box.min[axis], box.max[axis], fillAmount);
    }
    const auto edge = [&](float grow) {
        return fill == Fill::Radial ? Sector(box, fillAmount, grow) : RoundedBox(shown, radius, grow);
    };

    // Drawn first, so that the image covers its inner edge. A shadow of 12 is shifted down by 4
    // and so reaches 16 below the box but 8 above it. The corner of at least 1 gives the contour
    // points to round the blur with.
    if (shadow > 0) {
        const Rect below{box.min - Vec2(0, shadow / 3), box.max - Vec2(0, shadow / 3)};
        const float corner = std::max(radius, 1.0f);
        Painter{batch, placement, box, ShadowColor, ShadowColor}.Band(RoundedBox(box, corner, -1),
                                                                      RoundedBox(below, corner, shadow), 0);
    }
    if (color.a > 0 || gradient) {
        const Painter painter{batch, placement, box, color, gradient.value_or(color), sideways, sprite};
        // Square boxes get no soft edge and end exactly at their rectangle.
        const float soft = radius > 0 || fill == Fill::Radial ? 0.5f / placement.pixelsPerUnit : 0;
        painter.Fill(edge(-soft));
        if (soft > 0)
            painter.Band(edge(-soft), edge(soft), 0);
    }
    if (border > 0)
        DrawRing(batch, placement, box, radius, -border, 0, borderColor);
}

void Image::DrawSliced(TriangleBatch& batch, const Placement& placement) const {
    const Rect& box = placement.rect;
    // The margins are limited to half the box so that opposite corners do not overlap; in a
    // smaller box they are squeezed.
    const Vec2 margin = glm::min(Vec2(slice), box.Size() / 2.0f);
    // For a 64-texel sprite with a slice of 16 the cuts lie at 0, 0.25, 0.75 and 1. In a box 200
    // wide they land at 0, 16, 184 and 200, so only the middle stretches.
    const Vec2 uvMargin = slice / Vec2(sprite->Size());
    const std::array points{box.min, box.min + margin, box.max - margin, box.max};
    const std::array uvs{Vec2(0), uvMargin, 1.0f - uvMargin, Vec2(1)};
    const auto at = [&](int x, int y) {
        return Vertex{placement.Map({points[x].x, points[y].y}), {uvs[x].x, 1 - uvs[y].y}, placement.Shade(color)};
    };
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            batch.AddQuad(sprite, {at(x, y), at(x, y + 1), at(x + 1, y + 1), at(x + 1, y)});
}

// Goes straight into the batch, outside the cached shape, and follows the whole rectangle even
// where preserveAspect draws a smaller picture.
void Image::DrawFocusRing(TriangleBatch& batch, const Placement& placement) const {
    DrawRing(batch, placement, placement.rect, std::max(radius, 1.0f), 2, 5, FocusColor);
}

} // namespace Engine
