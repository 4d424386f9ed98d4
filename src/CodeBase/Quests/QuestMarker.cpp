#include "CodeBase/Quests/QuestMarker.h"

#include "Engine/Physics/Physics.h"

#include <algorithm>
#include <optional>

namespace CodeBase::Quests {

namespace {

struct ShownHudAreas : virtual Object {
    RefList<HudArea> areas;
};

/// The signs placed so far this frame: a later one keeps clear of them, so that two at one edge do not pile up.
struct PlacedSigns : virtual Object {
    std::int64_t frame = -1;
    std::vector<Rect> boxes;
};

/// Within this much of straight behind, in viewport units, a marker stays at the side that it was at.
constexpr float NearlyStraight = 0.05f;
/// How far a sign keeps from the screen's edge, in pixels.
constexpr float EdgeGap = 6;
/// The gap between two signs, in pixels.
constexpr float SignGap = 4;
/// A sign's opacity right over an area that fades it.
constexpr float Faint = 0.3f;
/// A sign's opacity while walls or floors stand between the eye and its target: drawn over them at full strength,
/// it seemed to mark whatever stood in front.
constexpr float Behind = 0.55f;
/// How near its target a wall may stand and still not hide it: the target's own furniture, or a pinboard it is on.
constexpr float TargetReach = 0.45f;

/// Whether something solid lies between the eye and the target.
bool IsHidden(Vec3 eye, Vec3 target) {
    const Vec3 way = target - eye;
    const float length = glm::length(way);
    return length > TargetReach && Physics::Raycast({eye, way / length}, length - TargetReach,
                                                    LayerMask::Named({"Default", "Floor"}), Triggers::Ignore);
}

bool Overlaps(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

} // namespace

void HudArea::Describe(Type<HudArea>& type) {
    type.Base<Component>().Field("fadesMarkers", &HudArea::fadesMarkers).Field("margin", &HudArea::margin);
}

const RefList<HudArea>& HudArea::Shown() {
    return Subsystem<ShownHudAreas>().areas;
}

void HudArea::OnEnable() {
    Subsystem<ShownHudAreas>().areas.emplace_back(this);
}

void HudArea::OnDisable() {
    // Also as the game ends, when the list may have gone before the panels.
    if (auto* shown = Runtime::Exists() ? Runtime::Current().Find<ShownHudAreas>() : nullptr)
        std::erase(shown->areas, Ref<HudArea>(this));
}

Rect HudArea::ScreenRect() const {
    const auto rect = Owner().GetComponent<RectTransform>();
    return rect ? rect->ScreenRect() : Rect{};
}

float HudArea::MarginPixels() const {
    return margin * Canvas::ScreenScale();
}

void QuestMarker::Describe(Type<QuestMarker>& type) {
    type.Base<Component>()
        .Field("questID", &QuestMarker::questID)
        .Field("viewportPadding", &QuestMarker::viewportPadding)
        .Field("distance", &QuestMarker::distance)
        .Field("above", &QuestMarker::above)
        .Field("below", &QuestMarker::below)
        .Field("sign", &QuestMarker::sign)
        .Field("fade", &QuestMarker::fade)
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

float QuestMarker::TurnSide(Vec3 viewportPoint, float last) {
    const float across = 0.5f - viewportPoint.x; // Negated, since the target is behind.
    return std::abs(across) > NearlyStraight ? (across > 0 ? 1.0f : -1.0f) : last;
}

Vec2 QuestMarker::EdgePoint(Vec3 viewportPoint, float padding, float turn) {
    const float reach = 0.5f - padding;
    if (!IsFinite(viewportPoint))
        return {0.5f + turn * reach, 0.5f};
    const Vec2 offset = (Vec2(viewportPoint) - 0.5f) * (viewportPoint.z < 0 ? -1.0f : 1.0f);
    if (viewportPoint.z < 0) {
        // Behind, it says "turn round": at the side to turn to, and never as high or low as to read as "look up"
        // or "look down", which the floor signs say.
        const float side = TurnSide(viewportPoint, turn);
        const float rise = offset.y * reach / std::max(std::abs(offset.x), 1e-6f);
        return {0.5f + side * reach, 0.5f + std::clamp(rise, -reach / 2, reach / 2)};
    }
    // In front, on the line from the screen's centre towards the target.
    const float longer = std::max(std::abs(offset.x), std::abs(offset.y));
    if (longer < 1e-5f)
        return {0.5f + turn * reach, 0.5f};
    return 0.5f + offset * (reach / longer);
}

Vec2 QuestMarker::KeepClear(Vec2 wanted, const Rect& footprint, Vec2 screen, std::span<const Rect> areas) {
    const Vec2 low = EdgeGap - footprint.min;
    const Vec2 high = glm::max(low, screen - footprint.max - EdgeGap);
    const auto boxAt = [&](Vec2 point) { return Rect{point + footprint.min, point + footprint.max}; };
    const auto clear = [&](Vec2 point) {
        return std::ranges::none_of(areas, [&](const Rect& area) { return Overlaps(boxAt(point), area); });
    };
    // Out of one area may be into another (up out of the item bar into the subtitles, say), so the ways out are
    // followed a few areas deep, and the nearest clear point of all is taken; with none, the nearest tried.
    std::vector<Vec2> tried{glm::clamp(wanted, low, high)};
    std::optional<Vec2> best;
    const auto nearer = [&](Vec2 point, const std::optional<Vec2>& than) {
        return !than || glm::distance(point, wanted) < glm::distance(*than, wanted);
    };
    for (std::size_t from = 0, depth = 0; depth < 4 && from < tried.size(); ++depth) {
        const std::size_t to = tried.size();
        for (; from < to; ++from) {
            const Vec2 point = tried[from];
            if (clear(point)) {
                if (nearer(point, best))
                    best = point;
                continue;
            }
            for (const Rect& area : areas) {
                const Rect box = boxAt(point);
                if (!Overlaps(box, area))
                    continue;
                for (const Vec2& way : {Vec2{0, area.max.y - box.min.y}, Vec2{0, area.min.y - box.max.y},
                                        Vec2{area.max.x - box.min.x, 0}, Vec2{area.min.x - box.max.x, 0}})
                    if (const Vec2 next = point + way; glm::clamp(next, low, high) == next)
                        tried.push_back(next);
            }
        }
    }
    if (best)
        return *best;
    return *std::ranges::min_element(tried, {}, [&](Vec2 point) { return glm::distance(point, wanted); });
}

float QuestMarker::Opacity(const Rect& box, const Rect& area, float width) {
    const Vec2 apart = glm::max(glm::max(area.min - box.max, box.min - area.max), Vec2(0));
    return glm::mix(Faint, 1.0f, Clamp01(glm::length(apart) / std::max(width, 1e-3f)));
}

int QuestMarker::FloorOf(float rise) {
    // A standing eye is 1.6 m above its floor and about as far below the ceiling; a high shelf or a crouch keeps the
    // target within these bounds, while the next floor, up or down, lies beyond them.
    constexpr float AboveCeiling = 1.5f;
    constexpr float BelowFloor = -2.0f;
    return rise > AboveCeiling ? 1 : rise < BelowFloor ? -1 : 0;
}

void QuestMarker::OnCreate() {
    _home = Owner().LocalPosition();
    if (!sign)
        return;
    // Each part of the sign, the label and both floor signs too, whether shown or not, so that it does not jump as
    // they come and go.
    bool first = true;
    for (const auto& part : sign->Children()) {
        const auto rect = part->GetComponent<RectTransform>();
        if (!rect)
            continue;
        for (const Vec2& corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)}) {
            const Vec2 point = rect->position + Vec2(part->LocalPosition()) +
                               Vec2(part->LocalRotation() * Vec3(corner * rect->size / 2.0f, 0));
            _footprint =
                first ? Rect{point, point} : Rect{glm::min(_footprint.min, point), glm::max(_footprint.max, point)};
            first = false;
        }
    }
}

Rect QuestMarker::Footprint(const Camera& camera) const {
    // A sign keeps its size on the screen: its scale is its depth.
    const SceneObject& eye = camera.Owner();
    const float pixelsPerMetre =
        camera.WorldToScreenPoint(eye.Position() + eye.Forward() + eye.Up()).y - camera.PixelSize().y / 2;
    const auto canvas = sign ? sign->GetComponent<Canvas>() : nullptr;
    const float pixelsPerUnit = pixelsPerMetre / (canvas ? canvas->UnitsPerMetre() : 1000);
    return {_footprint.min * pixelsPerUnit, _footprint.max * pixelsPerUnit};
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
    const Vec3 target = Owner().Position();
    const Vec3 eye = camera->Owner().Position();
    ShowWhere(eye, target);

    const Vec3 point = camera->WorldToViewportPoint(target);
    const bool inView = point.z > 0 && point.x >= 0 && point.x <= 1 && point.y >= 0 && point.y <= 1;
    if (!inView && point.z < 0)
        _turn = TurnSide(point, _turn);
    const Vec2 screen = camera->PixelSize();
    const Vec2 wanted = (inView ? Vec2(point) : EdgePoint(point, viewportPadding, _turn)) * screen;

    std::vector<Rect> avoided;
    for (const auto& area : HudArea::Shown()) {
        const Rect rect = area->ScreenRect();
        if (!area->FadesMarkers() && rect.Size().x > 0 && rect.Size().y > 0)
            avoided.push_back({rect.min - area->MarginPixels(), rect.max + area->MarginPixels()});
    }
    auto& signs = Subsystem<PlacedSigns>();
    if (std::exchange(signs.frame, Time::Frame()) != Time::Frame())
        signs.boxes.clear();
    for (const Rect& box : signs.boxes)
        avoided.push_back({box.min - SignGap, box.max + SignGap});
    const Rect footprint = Footprint(*camera);
    const Vec2 placed = KeepClear(wanted, footprint, screen, avoided);
    if (!inView || placed != wanted)
        Owner().SetPosition(camera->ScreenToWorldPoint(Vec3(placed, inView ? point.z : 1)));
    _screenBox = {placed + footprint.min, placed + footprint.max};
    signs.boxes.push_back(_screenBox);

    // It faces the player and keeps its size on the screen, however far away it is.
    Owner().SetRotation(camera->Owner().Rotation());
    Owner().SetLocalScale(Vec3(glm::dot(Owner().Position() - eye, camera->Owner().Forward())));

    if (fade) {
        float opacity = IsHidden(eye, target) ? Behind : 1.0f;
        for (const auto& area : HudArea::Shown())
            if (area->FadesMarkers())
                opacity = std::min(opacity, Opacity(_screenBox, area->ScreenRect(), area->MarginPixels()));
        fade->SetAlpha(opacity);
    }
}

void DirectionSign::Describe(Type<DirectionSign>& type) {
    type.Base<Component>().Field("target", &DirectionSign::target).Field("arrow", &DirectionSign::arrow);
}

float DirectionSign::ArrowAngle(Vec3 local) {
    return glm::degrees(std::atan2(-local.x, local.z));
}

void DirectionSign::OnLateUpdate() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera || !target || !arrow)
        return;
    arrow->SetLocalRotation(FromEuler({0, 0, ArrowAngle(AroundEye(camera->Owner(), target->Position()))}));
}

Vec3 DirectionSign::AroundEye(const SceneObject& eye, Vec3 target) {
    const Quat facing = FromEuler({0, ToEuler(eye.Rotation()).y, 0});
    return glm::inverse(facing) * ((target - eye.Position()) * Vec3(1, 0, 1));
}

} // namespace CodeBase::Quests
