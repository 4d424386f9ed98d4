#include "CodeBase/Quests/QuestMarker.h"

namespace CodeBase::Quests {

void QuestMarker::Describe(Type<QuestMarker>& type) {
    type.Base<Component>()
        .Field("questID", &QuestMarker::questID)
        .Field("viewportPadding", &QuestMarker::viewportPadding)
        .Field("distance", &QuestMarker::distance)
        .Field("above", &QuestMarker::above)
        .Field("below", &QuestMarker::below)
        .Inject(&QuestMarker::Init);
}

void QuestMarker::Activate(bool active) {
    _active = active;
    Owner().SetActive(_active && _shown);
}

void QuestMarker::Show(bool shown) {
    _shown = shown;
    Owner().SetActive(_active && _shown);
}

Vec2 QuestMarker::EdgePoint(Vec3 viewportPoint, float padding) {
    const Vec2 offset = (Vec2(viewportPoint) - 0.5f) * (viewportPoint.z < 0 ? -1.0f : 1.0f);
    const float longer = std::max(std::abs(offset.x), std::abs(offset.y));
    // Straight behind, or exactly beside the lens, there is no direction to point in.
    if (longer < 1e-5f || !IsFinite(viewportPoint))
        return {0.5f, padding};
    return 0.5f + offset * ((0.5f - padding) / longer);
}

int QuestMarker::FloorOf(float rise) {
    // A standing eye is 1.6 m above its floor and about as far below the ceiling; a high shelf or a crouch keeps the
    // target within these bounds, while the next floor, up or down, lies beyond them.
    constexpr float AboveCeiling = 1.5f;
    constexpr float BelowFloor = -2.0f;
    return rise > AboveCeiling ? 1 : rise < BelowFloor ? -1 : 0;
}

void QuestMarker::ShowWhere(Vec3 eye, Vec3 target) {
    if (distance) {
        const long metres = std::max(1L, std::lround(glm::distance(eye, target)));
        if (std::exchange(_shownMetres, metres) != metres)
            distance->SetArgument("metres", std::to_string(metres));
    }
    const int floor = FloorOf(target.y - eye.y);
    if (above)
        above->SetActive(floor > 0);
    if (below)
        below->SetActive(floor < 0);
}

void QuestMarker::OnLateUpdate() {
    // The markers within items are not injected.
    const Ref<Camera> camera = _camera ? _camera : Camera::Main();
    if (!_active || !camera)
        return;
    Owner().SetLocalPosition(_home);
    const Vec3 point = camera->WorldToViewportPoint(Owner().Position());
    const Vec3 eye = camera->Owner().Position();
    ShowWhere(eye, Owner().Position());
    if (point.z <= 0 || point.x < 0 || point.x > 1 || point.y < 0 || point.y > 1) {
        const Vec3 edge = camera->ScreenToWorldPoint(Vec3(EdgePoint(point, viewportPadding) * camera->PixelSize(), 1));
        Owner().SetPosition(MoveTowards(eye, edge, camera->farClip));
    }
    // It faces the player and keeps its size on the screen, however far away it is.
    Owner().SetRotation(camera->Owner().Rotation());
    Owner().SetLocalScale(Vec3(glm::dot(Owner().Position() - eye, camera->Owner().Forward())));
}

} // namespace CodeBase::Quests
