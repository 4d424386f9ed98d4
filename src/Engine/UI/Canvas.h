#pragma once

#include "Engine/Rendering/Renderer.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Pointer.h"

namespace Engine {

class Selectable;

/// Fades everything below its object, or takes it out of the pointer's reach.
class CanvasGroup : public Component {
public:
    static void Describe(Type<CanvasGroup>& type);

    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = value; }

    bool blocksRaycasts = true;
    /// Cuts what is below it to its rectangle; on screen canvases only.
    bool clips = false;

private:
    float alpha = 1;
};

/// The root of a panel. On the screen it is at least `ReferenceSize` units large, whatever the screen's shape.
/// In the world it has the size of its `RectTransform` and is read from its -Z side.
class Canvas : public Component {
public:
    static constexpr Vec2 ReferenceSize{1280, 720};

    /// Something to draw, with what it inherits from the objects above it.
    struct Item {
        Ref<Graphic> graphic;
        Placement placement;
        bool takesPointer = false;
        Ref<Selectable> selectable; ///< Set for the graphic that shows a widget's state.
    };

    static void Describe(Type<Canvas>& type);
    /// Pixels to a unit of a screen canvas.
    static float ScreenScale();

    bool IsInWorld() const { return world; }
    /// Of a canvas in the world.
    float UnitsPerMetre() const { return unitsPerMetre; }

    /// Brings the rectangles up to date. This happens by itself once a frame.
    void Layout();
    /// In drawing order.
    const std::vector<Item>& Items() const { return _items; }
    /// The topmost graphic under the point that takes the pointer.
    std::optional<RaycastResult> Raycast(Vec2 screenPoint) const;
    void Draw(TriangleBatch& batch) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Visit(SceneObject& object, Placement placement, bool takesPointer);
    void Place(SceneObject& child, const Rect& area, Placement placement, bool takesPointer);

    int order = 0;
    bool world = false;
    float unitsPerMetre = 1000;

    std::vector<Item> _items;
    Ref<BatchRenderer> _renderer;
};

/// The enabled canvases: lays them out and draws them each frame.
class Canvases : public virtual Object {
public:
    Canvases();

    /// From the bottom up.
    const RefList<Canvas>& All() const { return _canvases; }
    /// The topmost hit on any screen canvas.
    std::optional<RaycastResult> RaycastScreen(Vec2 screenPoint) const;

private:
    friend class Canvas;

    void Layout();
    void Draw();

    RefList<Canvas> _canvases;
    TriangleBatch _batch;
};

} // namespace Engine
