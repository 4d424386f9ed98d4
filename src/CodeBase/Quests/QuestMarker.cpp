#include "CodeBase/Quests/QuestMarker.h"

namespace CodeBase::Quests {

void QuestMarker::Describe(Type<QuestMarker>& type) {
    type.Base<Component>()
        .Field("questID", &QuestMarker::questID)
        .Field("viewportPadding", &QuestMarker::viewportPadding)
        .Inject(&QuestMarker::Init);
}

void QuestMarker::Activate(bool active) {
    _active = active;
    Owner().SetActive(active);
}

Vec2 QuestMarker::EdgePoint(Vec3 viewportPoint, float padding) {
    const Vec2 offset = (Vec2(viewportPoint) - 0.5f) * (viewportPoint.z < 0 ? -1.0f : 1.0f);
    const float longer = std::max(std::abs(offset.x), std::abs(offset.y));
    // Straight behind, or exactly beside the lens, there is no direction to point in.
    if (longer < 1e-5f || !IsFinite(viewportPoint))
        return {0.5f, padding};
    return 0.5f + offset * ((0.5f - padding) / longer);
}

void QuestMarker::OnLateUpdate() {
    // The markers within items are not injected.
    const Ref<Camera> camera = _camera ? _camera : Camera::Main();
    if (!_active || !camera)
        return;
    Owner().SetLocalPosition(_home);
    const Vec3 point = camera->WorldToViewportPoint(Owner().Position());
    const Vec3 eye = camera->Owner().Position();
    if (point.z <= 0 || point.x < 0 || point.x > 1 || point.y < 0 || point.y > 1) {
        const Vec3 edge = camera->ScreenToWorldPoint(Vec3(EdgePoint(point, viewportPadding) * camera->PixelSize(), 1));
        Owner().SetPosition(MoveTowards(eye, edge, camera->farClip));
    }
    // It faces the player and keeps its size on the screen, however far away it is.
    Owner().SetRotation(camera->Owner().Rotation());
    Owner().SetLocalScale(Vec3(glm::dot(Owner().Position() - eye, camera->Owner().Forward())));
}

} // namespace CodeBase::Quests
