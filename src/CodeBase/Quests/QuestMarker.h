#pragma once

#include "CodeBase/Flow/ComponentsRegistry.h"
#include "CodeBase/Player/PlayerInterfaces.h"
#include "Engine/Rendering/Camera.h"

namespace CodeBase::Quests {

/// Shows where a hinted quest leads: at its own place while that is in view, and otherwise at the screen's edge.
class QuestMarker : public Flow::AutoRegisterBehaviour {
public:
    static void Describe(Type<QuestMarker>& type);

    /// Where a target that is out of view is shown, for its viewport point.
    static Vec2 EdgePoint(Vec3 viewportPoint, float padding);

    const std::string& QuestID() const { return questID; }
    void Activate(bool active);

private:
    void Init(Player::IMainCamera& camera) { _camera = camera.GetCamera(); }
    void OnCreate() override { _home = Owner().LocalPosition(); }
    void OnLateUpdate() override;

    std::string questID;
    float viewportPadding = 0.02f;
    Ref<Camera> _camera;
    Vec3 _home{0}; ///< Within the parent, so that it follows an item that is moved.
    bool _active = false;
};

} // namespace CodeBase::Quests
