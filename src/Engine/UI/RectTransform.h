#pragma once

#include "Engine/Scene/SceneObject.h"

#include <limits>
#include <optional>

namespace Engine {

// clang-format off
enum class Align {
    BottomLeft, Bottom, BottomRight,
    Left, Center, Right,
    TopLeft, Top, TopRight,
};
// clang-format on

/// From (0, 0) at the bottom left to (1, 1).
inline Vec2 PointOf(Align align) {
    return Vec2(static_cast<int>(align) % 3, static_cast<int>(align) / 3) / 2.0f;
}

/// The part of its parent that a rectangle hangs on, in fractions. An axis on which the two differ stretches.
struct Anchors {
    Vec2 min{0.5f}, max{0.5f};
};

/// An `Align`, "Fill", "TopEdge", "BottomEdge", "LeftEdge", "RightEdge", or [minX, minY, maxX, maxY].
template <>
struct Codec<Anchors> {
    static void Read(const Json& json, Anchors& anchors, LoadContext& context);
};

/// Places an object within its parent on a canvas; an object without one fills its parent. The object's own
/// position, turn and scale apply on top, about the pivot, so tweens and clips work on widgets too.
class RectTransform : public Component {
public:
    static void Describe(Type<RectTransform>& type);

    Vec2 AnchoredPosition() const { return position; }
    void SetAnchoredPosition(Vec2 value) { position = value; }
    Vec2 Pivot() const { return pivot.value_or((anchor.min + anchor.max) / 2.0f); }

    // As of the last layout, which is made once a frame.

    /// Relative to the pivot.
    const Rect& LocalRect() const { return _rect; }
    /// On a screen canvas: the upright box around it, in pixels.
    Rect ScreenRect() const;
    /// Relative to the pivot. Empty when the point's ray misses the plane of a world canvas.
    std::optional<Vec2> ScreenToLocal(Vec2 screenPoint) const;
    /// On a screen canvas: moves it so that its pivot lies at that pixel.
    void SetScreenPosition(Vec2 screenPoint);

    Anchors anchor;
    /// The anchor's own point unless given.
    std::optional<Vec2> pivot;
    Vec2 position{0};
    /// On a stretched axis it is added to the anchors' span. On another, 0 asks for the size of the object's text
    /// or layout group.
    Vec2 size{0};
    /// Limits a width that follows the content.
    float maxWidth = 1200;
    /// Limits a height that follows the content; a group's flexible members then share what is left, and a text that
    /// gets less room than it needs shrinks.
    float maxHeight = std::numeric_limits<float>::infinity();
    /// In a layout group: its share of the room that the others leave.
    float flex = 0;
    bool ignoreLayout = false;

private:
    friend class Canvas;

    Rect _rect;
    Mat4 _toRoot{1}; ///< To screen pixels, or to the world.
    Mat4 _parentToRoot{1};
    Vec2 _anchorPoint{0}; ///< Where in its parent the pivot would be with no `position`.
    bool _inWorld = false;
};

/// Where a ray meets the front of a local XY plane: x and y on it, and in z the distance along the ray.
std::optional<Vec3> HitPlane(const Ray& ray, const Mat4& toLocal);

/// Lines up the active children of its object. Across the line, a child with no size of its own is stretched.
class LayoutGroup : public Component {
public:
    enum class Direction { Vertical, Horizontal, Grid };

    static void Describe(Type<LayoutGroup>& type);

    Direction direction = Direction::Vertical;
    float spacing = 0;
    Vec2 padding{0};
    Align align = Align::Center;
    Vec2 cellSize{100};
};

} // namespace Engine
