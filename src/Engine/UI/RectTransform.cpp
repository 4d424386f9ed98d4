/*
 * Reads anchors from data and converts between screen points and a rectangle's own coordinates.
 * The conversions use the matrices stored by the last layout, so they don't yet reflect fields
 * changed since. A screen canvas needs only the inverse matrix, while a world canvas sends a
 * camera ray through HitPlane.
 */
#include "Engine/UI/RectTransform.h"

#include "Engine/Rendering/Camera.h"
#include "Engine/UI/Graphic.h"

namespace Engine {

void Codec<Anchors>::Read(const Json& json, Anchors& anchors, LoadContext&) {
    static const std::map<std::string, Anchors> stretching{{"Fill", {{0, 0}, {1, 1}}},
                                                           {"TopEdge", {{0, 1}, {1, 1}}},
                                                           {"BottomEdge", {{0, 0}, {1, 0}}},
                                                           {"LeftEdge", {{0, 0}, {0, 1}}},
                                                           {"RightEdge", {{1, 0}, {1, 1}}}};
    if (json.IsArray()) {
        const auto corners = ReadValue<Vec4>(json);
        anchors = {{corners.x, corners.y}, {corners.z, corners.w}};
    } else if (const auto found = stretching.find(json.AsString()); found != stretching.end()) {
        anchors = found->second;
    } else {
        // Both corners get the same point, so neither axis stretches: TopLeft is 6, which PointOf
        // turns into (0, 1).
        anchors.min = anchors.max = PointOf(ReadValue<Align>(json));
    }
}

void RectTransform::Describe(Type<RectTransform>& type) {
    type.Base<Component>()
        .Name("Rect")
        .Field("anchor", &RectTransform::anchor)
        .Field("pivot", &RectTransform::pivot)
        .Field("position", &RectTransform::position)
        .Field("size", &RectTransform::size)
        .Field("maxWidth", &RectTransform::maxWidth)
        .Field("maxHeight", &RectTransform::maxHeight)
        .Field("flex", &RectTransform::flex)
        .Field("ignoreLayout", &RectTransform::ignoreLayout);
}

Rect RectTransform::ScreenRect() const {
    return Placement{_rect, _toRoot}.Bounds();
}

std::optional<Vec2> RectTransform::ScreenToLocal(Vec2 screenPoint) const {
    const Mat4 toLocal = glm::inverse(_toRoot);
    if (!_inWorld)
        return Vec2(toLocal * Vec4(screenPoint, 0, 1));
    const Ref<Camera> camera = Camera::Main();
    const auto hit = camera ? HitPlane(camera->ScreenPointToRay(screenPoint), toLocal) : std::nullopt;
    return hit ? std::optional<Vec2>(*hit) : std::nullopt;
}

void RectTransform::SetScreenPosition(Vec2 screenPoint) {
    // Only `position` changes here; ScreenRect and ScreenToLocal give the old place until the next
    // layout.
    position = Vec2(glm::inverse(_parentToRoot) * Vec4(screenPoint, 0, 1)) - _anchorPoint;
}

std::optional<Vec3> HitPlane(const Ray& ray, const Mat4& toLocal) {
    // The 1 applies the matrix's translation to the origin, and the 0 keeps it out of the
    // direction. The direction is not normalized again, so the distance below still counts in
    // lengths of the ray's own direction.
    const Vec3 origin = toLocal * Vec4(ray.origin, 1);
    const Vec3 direction = toLocal * Vec4(ray.direction, 0);
    // The front is the side of negative z. This also rules out a division by zero: z of -2 with a
    // direction of 0.5 gives 4, while a parallel ray gives nothing.
    if (!(origin.z < 0 && direction.z > 0))
        return std::nullopt;
    const float distance = -origin.z / direction.z;
    return Vec3(Vec2(origin + direction * distance), distance);
}

void LayoutGroup::Describe(Type<LayoutGroup>& type) {
    type.Base<Component>()
        .Name("Layout")
        .Field("direction", &LayoutGroup::direction)
        .Field("spacing", &LayoutGroup::spacing)
        .Field("padding", &LayoutGroup::padding)
        .Field("align", &LayoutGroup::align)
        .Field("cellSize", &LayoutGroup::cellSize);
}

} // namespace Engine
