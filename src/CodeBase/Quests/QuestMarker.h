#pragma once

#include "CodeBase/Flow/ComponentsRegistry.h"
#include "CodeBase/Player/PlayerInterfaces.h"
#include "CodeBase/Utility/LocalizedWidgets.h"
#include "Engine/Rendering/Camera.h"

namespace CodeBase::Quests {

/// Shows where a hinted quest leads: at its own place while that is in view, and otherwise at the screen's edge.
/// It says how far away the target is, and whether it lies on the floor above or below, since it is drawn through
/// walls and floors.
class QuestMarker : public Flow::AutoRegisterBehaviour {
public:
    static void Describe(Type<QuestMarker>& type);

    /// Where a target that is out of view is shown, for its viewport point.
    static Vec2 EdgePoint(Vec3 viewportPoint, float padding);
    /// +1 for a target on the floor above the eye, -1 for one on the floor below, 0 for one on the eye's own floor;
    /// `rise` is how far the target is above the eye.
    static int FloorOf(float rise);

    const std::string& QuestID() const { return questID; }
    void Activate(bool active);
    /// Hides an active marker while play stops, and shows it again.
    void Show(bool shown);

private:
    void Init(Player::IMainCamera& camera) { _camera = camera.GetCamera(); }
    void OnCreate() override { _home = Owner().LocalPosition(); }
    void OnLateUpdate() override;
    void ShowWhere(Vec3 eye, Vec3 target);

    std::string questID;
    float viewportPadding = 0.02f;
    Ref<Utility::LocalizedText> distance; ///< Given the whole metres as "metres".
    Ref<SceneObject> above;
    Ref<SceneObject> below;
    Ref<Camera> _camera;
    Vec3 _home{0}; ///< Within the parent, so that it follows an item that is moved.
    bool _active = false;
    bool _shown = true;
    long _shownMetres = -1;
};

} // namespace CodeBase::Quests
