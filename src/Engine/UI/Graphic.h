#pragma once

#include "Engine/Rendering/TriangleBatch.h"
#include "Engine/UI/RectTransform.h"

namespace Engine {

/// Where and how a graphic is drawn.
struct Placement {
    Rect rect;
    Mat4 matrix{1};
    float pixelsPerUnit = 1;
    float alpha = 1;
    /// Towards white above 0, towards black below.
    float highlight = 0;
    std::optional<Rect> clip;

    Vec3 Map(Vec2 point) const { return matrix * Vec4(point, 0, 1); }
    Rect Bounds() const;
    Pixel Shade(Color color) const;
};

/// Something visible on a canvas; it covers its object's rectangle.
class Graphic : public Component {
public:
    static void Describe(Type<Graphic>& type);

    void SetColor(Color value) { color = value; }
    Color GetColor() const { return color; }

    virtual void Draw(TriangleBatch& batch, const Placement& placement) = 0;

    /// Whether it stops the pointer. The graphics of an object that handles pointer events always do.
    bool raycastTarget = false;

protected:
    Color color;
};

/// A plain or rounded box, or a picture.
class Image : public Graphic {
public:
    enum class Fill { Horizontal, Vertical, Radial };

    static void Describe(Type<Image>& type);

    const Ref<Texture>& Sprite() const { return sprite; }
    void SetSprite(const Ref<Texture>& value) { sprite = value; }
    /// How much of it shows, from 0 to 1.
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float value) { fillAmount = Clamp01(value); }

    void Draw(TriangleBatch& batch, const Placement& placement) override;
    /// A line around the placement that follows this image's corners.
    void DrawFocusRing(TriangleBatch& batch, const Placement& placement) const;

private:
    /// All that the image's triangles depend on. Most images look the same from one frame to the next, and so are
    /// shaped once and then copied.
    struct Look {
        Rect rect;
        Mat4 matrix;
        float pixelsPerUnit, alpha, highlight;
        Color color;
        Ref<Texture> sprite;
        Vec2Int spriteSize;
        bool preserveAspect;
        float slice, radius, border;
        Color borderColor;
        std::optional<Color> gradient;
        bool sideways;
        float shadow;
        Fill fill;
        float fillAmount;

        bool operator==(const Look&) const = default;
    };

    void Shape(TriangleBatch& batch, const Placement& placement) const;
    void DrawSliced(TriangleBatch& batch, const Placement& placement) const;

    std::optional<Look> _shapedLook;
    TriangleBatch _shape;

    Ref<Texture> sprite;
    bool preserveAspect = false;
    float slice = 0; ///< The sprite's margin, in texels, that is not stretched.
    float radius = 0;
    float border = 0;
    Color borderColor;
    std::optional<Color> gradient; ///< The colour at the bottom, or at the right.
    bool sideways = false;
    float shadow = 0;
    Fill fill = Fill::Horizontal;
    float fillAmount = 1;
};

} // namespace Engine
