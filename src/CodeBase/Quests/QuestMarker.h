#pragma once

#include "CodeBase/Flow/ComponentsRegistry.h"
#include "CodeBase/Player/PlayerInterfaces.h"
#include "CodeBase/Utility/LocalizedWidgets.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/UI/Canvas.h"

#include <span>

namespace CodeBase::Quests {

/// A part of the screen's panels that quest markers keep clear of, since a marker drawn in the world would lie
/// under it; or, if it `fadesMarkers`, one that they grow faint over, so that it stays readable where they pass.
class HudArea : public Component {
public:
    static void Describe(Type<HudArea>& type);

    /// Those on the screen now.
    static const RefList<HudArea>& Shown();

    /// In pixels. Empty before the panel is first laid out.
    Rect ScreenRect() const;
    float MarginPixels() const;
    bool FadesMarkers() const { return fadesMarkers; }

private:
    void OnEnable() override;
    void OnDisable() override;

    bool fadesMarkers = false;
    /// In the units of the screen's panels: the gap left around it, or the width over which a marker fades.
    float margin = 8;
};

/// Shows where a hinted quest leads: at its own place while that is in view, and otherwise at the screen's edge.
/// It says how far away the target is, and whether it lies on the floor above or below, since it is drawn through
/// walls and floors. Neither it nor its label hides under the panels on the screen or under another marker.
class QuestMarker : public Flow::AutoRegisterBehaviour {
public:
    static void Describe(Type<QuestMarker>& type);

    /// Where a target that is out of view is shown, for its viewport point. A target behind is shown at the side
    /// to turn to, `turn` (+1 right, -1 left) where that is not plain.
    static Vec2 EdgePoint(Vec3 viewportPoint, float padding, float turn = 1);
    /// The side to turn to for a target behind: the last one while the target is nearly straight behind, so that
    /// the marker does not flit from edge to edge.
    static float TurnSide(Vec3 viewportPoint, float last);
    /// The nearest point to `wanted`, in pixels, at which a sign of that footprint (around its point) lies within
    /// the screen and clear of the areas.
    static Vec2 KeepClear(Vec2 wanted, const Rect& footprint, Vec2 screen, std::span<const Rect> areas);
    /// How opaque a sign of that box is near an area that fades it: faint over it, and whole from `width` away.
    static float Opacity(const Rect& box, const Rect& area, float width);
    /// +1 for a target on the floor above the eye, -1 for one on the floor below, 0 for one on the eye's own floor;
    /// `rise` is how far the target is above the eye.
    static int FloorOf(float rise);

    const std::string& QuestID() const { return questID; }
    /// What its sign took up on the screen when it was last placed, in pixels.
    const Rect& ScreenBox() const { return _screenBox; }
    void Activate(bool active);
    /// Hides an active marker while play stops, and shows it again.
    void Show(bool shown);

private:
    void Init(Player::IMainCamera& camera) { _camera = camera.GetCamera(); }
    void OnCreate() override;
    void OnLateUpdate() override;
    void ShowWhere(Vec3 eye, Vec3 target);
    /// The sign's box around its point, in pixels, for that camera.
    Rect Footprint(const Camera& camera) const;

    std::string questID;
    float viewportPadding = 0.02f;
    Ref<Utility::LocalizedText> distance; ///< Given the whole metres as "metres".
    Ref<SceneObject> above;
    Ref<SceneObject> below;
    /// What is drawn: its children make the footprint that is kept clear of the panels.
    Ref<SceneObject> sign;
    Ref<CanvasGroup> fade;
    Ref<Camera> _camera;
    Vec3 _home{0};     ///< Within the parent, so that it follows an item that is moved.
    Rect _footprint{}; ///< In the sign's units.
    Rect _screenBox{};
    float _turn = 1;
    bool _active = false;
    bool _shown = true;
    long _shownMetres = -1;
};

/// Turns its `arrow` on the screen towards `target` as the player's view has it: up for ahead, sideways for a
/// turn to that side, down for behind.
class DirectionSign : public Component {
public:
    static void Describe(Type<DirectionSign>& type);

    /// The arrow's turn on the screen, in degrees anticlockwise, for a target at `local` in the view's own axes.
    static float ArrowAngle(Vec3 local);
    /// Where `target` lies round the eye as seen from above, in the axes of the way it faces: the view's pitch plays
    /// no part, or someone below and behind a player who looks down would seem to be ahead.
    static Vec3 AroundEye(const SceneObject& eye, Vec3 target);

private:
    void OnLateUpdate() override;

    Ref<SceneObject> target;
    Ref<SceneObject> arrow;
};

} // namespace CodeBase::Quests
