/*
 * Lays out trees of UI objects, draws them and finds what lies under a point. Layout walks the
 * tree, with Visit and Place calling each other, and flattens it into a list in drawing order.
 * Draw reads that list forwards and Raycast backwards, so both work from the last Layout. Canvases
 * keeps the enabled ones sorted and drives them, with layout in one phase and the screen overlay
 * in another. World canvases fill their renderer's batch during Layout instead.
 */
#include "Engine/UI/Canvas.h"

#include "Engine/Platform/Platform.h"
#include "Engine/Rendering/Graphics.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Font.h"
#include "Engine/UI/Layout.h"
#include "Engine/UI/Selectable.h"

namespace Engine {
namespace {

constexpr float DisabledAlpha = 0.45f;
constexpr float WorldPixelsPerUnit = 1.5f;

// Hover and scroll handlers do not count, so an object with only those takes the pointer just
// through a graphic's raycastTarget.
bool HandlesPointer(const Component& component) {
    return dynamic_cast<const IPointerClickHandler*>(&component) ||
           dynamic_cast<const IPointerPressHandler*>(&component) || dynamic_cast<const IDragHandler*>(&component);
}

// Rectangles that do not meet give an inverted one: 0 to 10 and 20 to 30 become 20 to 10.
Rect Overlap(const Rect& a, const Rect& b) {
    return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}

} // namespace

void CanvasGroup::Describe(Type<CanvasGroup>& type) {
    type.Base<Component>()
        .Field("alpha", &CanvasGroup::alpha)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
        .Field("clips", &CanvasGroup::clips)
        .Method("SetAlpha", &CanvasGroup::SetAlpha);
}

void Canvas::Describe(Type<Canvas>& type) {
    type.Base<Component>()
        .Field("order", &Canvas::order)
        .Field("world", &Canvas::world)
        .Field("unitsPerMetre", &Canvas::unitsPerMetre);
}

float Canvas::ScreenScale() {
    // A screen of 1920 by 720 has the ratios 1.5 and 1; the smaller wins, which makes the canvas
    // 1920 by 720 units. The size is held at 1 or more because Layout divides by the result.
    const Vec2 ratio = glm::max(Screen::Size(), 1.0f) / ReferenceSize;
    return std::min(ratio.x, ratio.y);
}

void Canvas::OnEnable() {
    RefList<Canvas>& all = Subsystem<Canvases>()._canvases;
    // Goes after those of equal order, so the one enabled later is on top: among 0, 0, 5 another 0
    // lands at index 2.
    all.insert(std::ranges::upper_bound(all, order, {}, [](const Ref<Canvas>& each) { return each->order; }), this);
    Subsystem<EventSystem>();
}

void Canvas::OnDisable() {
    std::erase(Subsystem<Canvases>()._canvases, Ref<Canvas>(this));
    // Canvases no longer calls Layout for it, so old items and triangles would otherwise stay.
    _items.clear();
    if (_renderer)
        _renderer->Batch().Clear();
}

void Canvas::Layout() {
    const auto rect = Owner().GetComponent<RectTransform>();
    Placement root;
    if (world) {
        const Vec2 size = rect ? rect->size : ReferenceSize;
        // The origin is the centre: at 1000 units per metre, a panel 500 units wide on an unscaled
        // object spans -250 to 250 and covers half a metre.
        root = {{-size / 2.0f, size / 2.0f},
                glm::scale(Owner().LocalToWorld(), Vec3(1 / unitsPerMetre)),
                WorldPixelsPerUnit};
    } else {
        const float scale = ScreenScale();
        root = {{{0, 0}, Screen::Size() / scale}, glm::scale(Mat4(1), Vec3(scale)), scale};
    }
    _items.clear();
    Visit(Owner(), root, true);

    if (world && Graphics::IsAvailable()) {
        if (!_renderer)
            _renderer = Owner().GetComponent<BatchRenderer>();
        if (!_renderer)
            _renderer = Owner().AddComponent<BatchRenderer>();
        _renderer->Batch().Clear();
        Draw(_renderer->Batch());
    }
}

// The placement is a copy, so changes reach this object's graphics and everything below it but not
// its siblings. Alphas multiply: a group of 0.5 around a disabled widget gives 0.225.
void Canvas::Visit(SceneObject& object, Placement placement, bool takesPointer) {
    Selectable* selectable = nullptr;
    bool handlesPointer = false;
    for (const auto& component : object.Components()) {
        if (!component->IsEnabled())
            continue;
        if (auto* rect = dynamic_cast<RectTransform*>(component.get())) {
            rect->_rect = placement.rect;
            rect->_toRoot = placement.matrix;
            rect->_inWorld = world;
        } else if (const auto* group = dynamic_cast<CanvasGroup*>(component.get())) {
            placement.alpha *= group->Alpha();
            takesPointer = takesPointer && group->blocksRaycasts;
            if (group->clips && !world)
                placement.clip = Overlap(placement.Bounds(), placement.clip.value_or(placement.Bounds()));
        } else if (HandlesPointer(*component)) {
            handlesPointer = true;
            if (auto* widget = dynamic_cast<Selectable*>(component.get()))
                selectable = widget;
        }
    }
    if (selectable && !selectable->IsInteractable())
        placement.alpha *= DisabledAlpha;

    for (const Ref<Graphic>& graphic : object.GetComponents<Graphic>()) {
        if (!graphic->IsEnabled())
            continue;
        _items.push_back({graphic, placement, takesPointer && (handlesPointer || graphic->raycastTarget), selectable});
        // Only the first enabled graphic stands for the widget; the others get neither its
        // highlight nor its focus ring.
        _items.back().placement.highlight = selectable ? selectable->Highlight() : 0;
        selectable = nullptr;
    }
    // Children follow their parent in the list, so they are drawn over it and hit before it.
    for (const auto& [child, area] : ArrangeChildren(object, placement.rect))
        Place(*child, area, placement, takesPointer);
}

void Canvas::Place(SceneObject& child, const Rect& area, Placement placement, bool takesPointer) {
    const auto rect = child.GetComponent<RectTransform>();
    const Vec2 pivot = area.min + area.Size() * (rect ? rect->Pivot() : Vec2(0.5f));
    if (rect) {
        rect->_parentToRoot = placement.matrix;
        rect->_anchorPoint = pivot - rect->position;
    }
    // Kept relative to the pivot, so that rotation and scale turn about it: an area from x 100 to
    // 300 with pivot 0.5 becomes -100 to 100 around 200.
    placement.rect = {area.min - pivot, area.max - pivot};
    placement.matrix *=
        Compose(Vec3(pivot + Vec2(child.LocalPosition()), 0), child.LocalRotation(), child.LocalScale());
    Visit(child, placement, takesPointer);
}

std::optional<RaycastResult> Canvas::Raycast(Vec2 screenPoint) const {
    const Ref<Camera> camera = Camera::Main();
    if (world && !camera)
        return std::nullopt;
    const Ray ray = world ? camera->ScreenPointToRay(screenPoint) : Ray{Vec3(screenPoint, -1)};
    for (auto item = _items.rbegin(); item != _items.rend(); ++item) {
        const Placement& placement = item->placement;
        if (!item->takesPointer || !item->graphic || !item->graphic->IsActiveAndEnabled())
            continue;
        if (placement.clip && !placement.clip->Contains(screenPoint))
            continue;
        // Tested in the graphic's own space, where its rectangle lies along the axes. The hit's z
        // is the distance along the ray, not a depth in that space.
        const std::optional<Vec3> hit = HitPlane(ray, glm::inverse(placement.matrix));
        if (hit && placement.rect.Contains(*hit))
            return RaycastResult{item->graphic->Owner(), {}, hit->z, ray.At(hit->z), -Owner().Forward(), screenPoint};
    }
    return std::nullopt;
}

void Canvas::Draw(TriangleBatch& batch) const {
    const Focus& focus = Subsystem<Focus>();
    // The renderer of a world canvas sits on the canvas's own object, whose transform the
    // placements already contain; it is taken out here so that it does not apply twice.
    const Mat4 fromRoot = world ? glm::inverse(Owner().LocalToWorld()) : Mat4(1);
    for (const Item& item : _items) {
        if (!item.graphic || item.placement.alpha <= 0)
            continue;
        Placement placement = item.placement;
        placement.matrix = fromRoot * placement.matrix;
        batch.SetClip(placement.clip);
        item.graphic->Draw(batch, placement);
        if (focus.IsShown() && item.selectable && item.selectable == focus.Current())
            if (const auto image = item.graphic.As<Image>())
                image->DrawFocusRing(batch, placement);
    }
}

Canvases::Canvases() {
    Runtime::Current().On(Phase::Layout).Subscribe(this, &Canvases::Layout);
    Runtime::Current().On(Phase::DrawOverlay).Subscribe(this, &Canvases::Draw);
}

std::optional<RaycastResult> Canvases::RaycastScreen(Vec2 screenPoint) const {
    for (auto canvas = _canvases.rbegin(); canvas != _canvases.rend(); ++canvas)
        if (auto hit = (*canvas)->IsInWorld() ? std::nullopt : (*canvas)->Raycast(screenPoint))
            return hit;
    return std::nullopt;
}

void Canvases::Layout() {
    if (auto* fonts = Runtime::Current().Find<Fonts>())
        fonts->Recycle();
    for (const Ref<Canvas>& canvas : _canvases)
        canvas->Layout();
}

void Canvases::Draw() {
    if (!Graphics::IsAvailable())
        return;
    // Each canvas on its own, so that one that stays the same is drawn from a picture of it.
    for (const Ref<Canvas>& canvas : _canvases) {
        // World canvases are passed over, as their triangles went into their own renderers during
        // Layout.
        if (!canvas->IsInWorld()) {
            _batch.Clear();
            canvas->Draw(_batch);
            Graphics::DrawOverlay(_batch, canvas.Get());
        }
    }
}

} // namespace Engine
