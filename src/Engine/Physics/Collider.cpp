/*
 * Gives each collider shape its bounds, its Bullet shape and its own exact ray test, and keeps the
 * physics world told of changes. Sizes from the fields pass through ShapeBounds, which applies the
 * object's scale, and both MakeShape and Intersect start from that result, so simulation and
 * raycasts agree on the size. Raycast turns a world ray into the shape's frame, lets the subclass
 * intersect it there and turns the answer back. Setters validate, store and then call Reshape,
 * which marks the proxy for a new shape. The proxy is in the world between OnEnable and OnDisable,
 * and changes are reported to it only while the collider is active.
 */
#include "Engine/Physics/Collider.h"

#include "Engine/Physics/PhysicsWorld.h"

namespace Engine {
namespace {

// The finiteness test comes along with the comparison because a NaN would pass `<= 0` as false.
// Single numbers are checked by spreading them over a Vec3.
void RequirePositive(Vec3 size, const char* what) {
    if (!IsFinite(size) || glm::min(size.x, glm::min(size.y, size.z)) <= 0)
        throw Error("A collider's {} must be greater than zero", what);
}

void RequireFinite(Vec3 center) {
    if (!IsFinite(center))
        throw Error("A collider's centre must be finite");
}

/// How far along `direction`, of any length, a ball around the origin is entered from outside.
std::optional<float> EnterBall(Vec3 origin, Vec3 direction, float radius) {
    // Solves a·t² + 2b·t + c = 0 for the smaller root. Origin (0, 0, -3), direction (0, 0, 2) and
    // radius 1 give a = 4, b = -6, c = 8, so t = (6 - 2) / 4 = 1, which is the point z = -1.
    const float a = glm::dot(direction, direction);
    const float b = glm::dot(origin, direction);
    const float c = glm::dot(origin, origin) - radius * radius;
    // In turn: the origin is inside, the ray leads away or has no length, the line passes by. The
    // second test also keeps a zero `a` from reaching the division, since a zero direction makes
    // `b` zero.
    if (c < 0 || b >= 0 || b * b < a * c)
        return {};
    return (-b - std::sqrt(b * b - a * c)) / a;
}

/// The capsule's axis runs from -`half` to `half` along Y.
std::optional<RaycastHit> IntersectCapsule(const Ray& ray, float maxDistance, float radius, float half) {
    // The vector to a point from the nearest place on the axis segment. Its length decides whether
    // the origin is inside, and its direction is the surface normal at the hit.
    const auto fromAxis = [&](Vec3 point) { return point - Axis::Up * glm::clamp(point.y, -half, half); };
    if (glm::length(fromAxis(ray.origin)) < radius)
        return {};
    constexpr Vec3 Flat{1, 0, 1};
    // Seen from above, the straight part is a circle, so the ball test serves with Y flattened
    // out. The flattened direction is not normalized again, so the result still counts in lengths
    // of the full direction and can be given to `ray.At`.
    std::optional<float> nearest = EnterBall(ray.origin * Flat, ray.direction * Flat, radius);
    // The flattened test treats the cylinder as endless. An entry beyond its ends is dropped, and
    // the caps below decide; they also decide for a vertical ray, which has no flattened direction
    // at all.
    if (nearest && std::abs(ray.At(*nearest).y) > half)
        nearest.reset();
    for (const float cap : {-half, half})
        if (const auto distance = EnterBall(ray.origin - Axis::Up * cap, ray.direction, radius))
            nearest = std::min(*distance, nearest.value_or(*distance));
    if (!nearest || *nearest > maxDistance)
        return {};
    return RaycastHit{.normal = Normalized(fromAxis(ray.At(*nearest))), .distance = *nearest};
}

/// Where a line is inside something, in lengths of its direction along it from its origin.
struct Span {
    // The default is the empty span, with near above far, so a missed shape needs no separate
    // flag. A span that touches at one point has near equal to far and is not empty.
    float near = std::numeric_limits<float>::infinity();
    float far = -std::numeric_limits<float>::infinity();

    static constexpr Span Everywhere() {
        return {-std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity()};
    }

    bool IsEmpty() const { return near > far; }
    Span Within(Span other) const { return {std::max(near, other.near), std::min(far, other.far)}; }
    /// Only for two spans of one convex shape, which overlap or touch when both are there.
    Span Joined(Span other) const {
        return other.IsEmpty() ? *this : IsEmpty() ? other : Span{std::min(near, other.near), std::max(far, other.far)};
    }
};

/// Between -`half` and `half` along one axis.
Span SlabSpan(float origin, float direction, float half) {
    // A parallel line is inside for its whole length or not at all. Dividing would give 0 / 0 for
    // an origin exactly on a face.
    if (direction == 0)
        return std::abs(origin) <= half ? Span::Everywhere() : Span{};
    // Origin -3, direction 2 and half 1 give 1 and 2. A negative direction swaps the two, hence
    // the min and max below.
    const float a = (-half - origin) / direction;
    const float b = (half - origin) / direction;
    return {std::min(a, b), std::max(a, b)};
}

// Unlike EnterBall, this keeps both crossings, even those behind the origin: the spans must be
// joined whole before anyone can tell whether the ray starts inside.
Span DiscSpan(Vec2 origin, Vec2 direction, float radius) {
    const float a = glm::dot(direction, direction);
    const float b = glm::dot(origin, direction);
    const float c = glm::dot(origin, origin) - radius * radius;
    if (a == 0)
        return c <= 0 ? Span::Everywhere() : Span{};
    if (b * b < a * c)
        return {};
    const float root = std::sqrt(b * b - a * c);
    return {(-b - root) / a, (-b + root) / a};
}

/// A box around the origin whose edges along Y are rounded by `radius`: as seen from above, two crossed
/// rectangles and a disc at each corner.
std::optional<RaycastHit> IntersectRoundedBox(const Ray& ray, float maxDistance, Vec3 half, float radius) {
    const Vec2 origin(ray.origin.x, ray.origin.z);
    const Vec2 direction(ray.direction.x, ray.direction.z);
    // The corner discs' centres, as distances from the middle. The radius must not exceed half the
    // width or length, or the clamp further down would get its bounds reversed; CornerRadius sees
    // to that.
    const Vec2 inner = Vec2(half.x, half.z) - radius;
    // One rectangle has the full width and the shortened length, the other the reverse. With half
    // sizes 2 and 1 and radius 0.5 they measure 4 by 1 and 3 by 2, with discs centred at (±1.5,
    // ±0.5).
    Span across = SlabSpan(origin.x, direction.x, half.x).Within(SlabSpan(origin.y, direction.y, inner.y));
    across = across.Joined(SlabSpan(origin.x, direction.x, inner.x).Within(SlabSpan(origin.y, direction.y, half.z)));
    for (const Vec2& corner : {inner, -inner, Vec2(inner.x, -inner.y), Vec2(-inner.x, inner.y)})
        across = across.Joined(DiscSpan(origin - corner, direction, radius));
    const Span upright = SlabSpan(ray.origin.y, ray.direction.y, half.y);
    const Span inside = across.Within(upright);
    // A ray that starts inside misses; one that starts on the surface and goes in hits it at once.
    if (inside.IsEmpty() || inside.near < 0 || inside.near > maxDistance)
        return {};
    const Vec3 point = ray.At(inside.near);
    RaycastHit hit{.distance = inside.near};
    // The ray is inside once it has entered both spans, so the later entry names the surface it
    // hit: top or bottom here, a side otherwise. A level ray has an upright span from minus
    // infinity and so takes the other branch.
    if (upright.near >= across.near) {
        hit.normal.y = point.y < 0 ? -1 : 1;
    } else {
        const Vec2 flat(point.x, point.z);
        // Measured from the nearest point of the inner rectangle, this is square to a flat side
        // and radial on a rounded corner.
        const Vec2 outward = Normalized(flat - glm::clamp(flat, -inner, inner));
        hit.normal = {outward.x, 0, outward.y};
    }
    return hit;
}

} // namespace

void Collider::Describe(Type<Collider>& type) {
    type.Base<Component>()
        .Field("isTrigger", &Collider::isTrigger)
        .Field("friction", &Collider::friction)
        .Field("bounciness", &Collider::bounciness)
        .Method("SetTrigger", &Collider::SetTrigger);
}

Collider::Collider() : _proxy(std::make_unique<ColliderProxy>(*this)) {}
// Defined here because the header only declares ColliderProxy, and the unique_ptr needs the
// complete type to delete it.
Collider::~Collider() = default;

void Collider::SetTrigger(bool value) {
    // The geometry stays the same, so marking the proxy stale is enough and no Reshape is needed.
    isTrigger = value;
    OnMoved();
}

Ref<Rigidbody> Collider::AttachedRigidbody() const {
    return Owner().GetComponentInParent<Rigidbody>();
}

Vec3 Collider::Scale() const {
    // A mirrored scale of -2 counts as 2, and a flattened 0 as 0.0001, so half sizes stay above
    // zero for sizes that are.
    return glm::max(glm::abs(Owner().WorldScale()), Vec3(1e-4f));
}

Mat4 Collider::ShapeToWorld() const {
    // The scale here is one because ShapeBounds already includes the object's scale, which would
    // otherwise count twice.
    return Compose(Owner().TransformPoint(LocalCenter()), Owner().Rotation(), Vec3(1));
}

Bounds Collider::WorldBounds() const {
    return ShapeBounds().Transformed(ShapeToWorld());
}

std::optional<RaycastHit> Collider::Raycast(const Ray& ray, float maxDistance) {
    const Quat rotation = Owner().Rotation();
    // The conjugate inverts a unit rotation. Since the ray is only moved and turned, never scaled,
    // the local distance holds for the world ray too, and the hit point can be taken from it
    // directly.
    const Quat back = glm::conjugate(rotation);
    auto hit =
        Intersect({back * (ray.origin - Owner().TransformPoint(LocalCenter())), back * ray.direction}, maxDistance);
    if (hit) {
        hit->collider = this;
        hit->point = ray.At(hit->distance);
        hit->normal = rotation * hit->normal;
    }
    return hit;
}

std::vector<Vec3> Collider::Triangles() const {
    // Two triangles to each face, wound counter-clockwise as seen from outside. Bit 0 of a corner
    // picks the maximum X, bit 1 Y and bit 2 Z: corner 5 is (max.x, min.y, max.z).
    constexpr int Corners[] = {0, 2, 1, 1, 2, 3, 4, 5, 6, 5, 7, 6, 0, 1, 4, 1, 5, 4,
                               2, 6, 3, 3, 6, 7, 0, 4, 2, 2, 4, 6, 1, 3, 5, 3, 7, 5};
    const Bounds box = ShapeBounds();
    const Mat4 toWorld = ShapeToWorld();
    std::vector<Vec3> triangles;
    for (const int corner : Corners)
        triangles.emplace_back(toWorld *
                               Vec4(glm::mix(box.min, box.max, glm::bvec3(corner & 1, corner & 2, corner & 4)), 1));
    return triangles;
}

void Collider::Reshape() {
    // Scale never returns zero, so this value cannot be mistaken for the scale of a finished
    // shape.
    _proxy->shapeScale = Vec3(0); // The old shape stays in use until the world replaces it.
    OnMoved();
}

void Collider::OnEnable() {
    Subsystem<PhysicsWorld>().Add(*_proxy);
}

void Collider::OnDisable() {
    Subsystem<PhysicsWorld>().Remove(*_proxy);
}

void Collider::OnMoved() {
    // A disabled collider has been removed from the world, so there is nothing to mark.
    if (IsActiveAndEnabled())
        Subsystem<PhysicsWorld>().MarkStale(*_proxy);
}

void BoxCollider::Describe(Type<BoxCollider>& type) {
    type.Base<Collider>()
        .Field("center", &BoxCollider::center)
        .Field("size", &BoxCollider::size)
        .Field("cornerRadius", &BoxCollider::cornerRadius)
        .Check([](const BoxCollider& box) {
            RequirePositive(box.size, "size");
            // Written as a negated `>=` so that NaN is refused as well. A box of 4 by 1 by 2
            // allows a radius of up to 1; its height does not matter.
            if (!(box.cornerRadius >= 0) || 2 * box.cornerRadius > std::min(box.size.x, box.size.z))
                throw Error("A box's corner radius must lie between zero and half its width and length");
        });
}

void BoxCollider::SetBox(Vec3 newCenter, Vec3 newSize) {
    // Both checks come before the first assignment, so a refused call leaves the box as it was.
    RequireFinite(newCenter);
    RequirePositive(newSize, "size");
    center = newCenter;
    size = newSize;
    Reshape();
}

Bounds BoxCollider::ShapeBounds() const {
    const Vec3 half = size * Scale() / 2.0f;
    return {-half, half};
}

float BoxCollider::CornerRadius() const {
    const Vec3 half = ShapeBounds().max;
    const Vec3 scale = Scale();
    // The smaller scale keeps the corner circular under uneven scaling: 0.2 at scale (3, 1, 2)
    // becomes 0.4. The clamp matters after SetBox, which can shrink the box under its radius: 1 in
    // an unscaled box cut to a width of 1 counts as 0.5.
    return std::min({cornerRadius * std::min(scale.x, scale.z), half.x, half.z});
}

std::shared_ptr<btCollisionShape> BoxCollider::MakeShape() const {
    const Vec3 half = ShapeBounds().max;
    const float radius = CornerRadius();
    if (radius <= ShapeMargin) {
        auto shape = std::make_shared<btBoxShape>(ToBullet(half));
        // Bullet may already have picked a smaller margin for a very small box; the min keeps that
        // one.
        shape->setMargin(std::min(ShapeMargin, shape->getMargin()));
        return shape;
    }
    // Each rounded edge is a fan of flat faces, whose corners lie on the round; the margin goes round them all.
    constexpr int FacesToAnEdge = 8;
    // Bullet adds a hull's margin outside its points, so they are drawn in by that much. Along X,
    // (half - radius) + (radius - margin) + margin comes back to half.
    const Vec3 inner = half - Vec3(radius, ShapeMargin, radius);
    auto shape = std::make_shared<btConvexHullShape>();
    shape->setMargin(ShapeMargin);
    for (const Vec2& side : {Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1), Vec2(1, -1)})
        for (int step = 0; step <= FacesToAnEdge; ++step) {
            const float angle = Pi / 2 * static_cast<float>(step) / FacesToAnEdge;
            const Vec2 round =
                side * (Vec2(inner.x, inner.z) + (radius - ShapeMargin) * Vec2(std::cos(angle), std::sin(angle)));
            for (const float y : {-inner.y, inner.y})
                shape->addPoint({round.x, y, round.y}, false);
        }
    // The points were added without updating the bounds, so this one pass must follow the last of
    // them.
    shape->recalcLocalAabb();
    return shape;
}

std::optional<RaycastHit> BoxCollider::Intersect(const Ray& localRay, float maxDistance) const {
    // The same threshold as in MakeShape, so rays meet rounded corners exactly when the simulated
    // shape has them.
    if (const float radius = CornerRadius(); radius > ShapeMargin)
        return IntersectRoundedBox(localRay, maxDistance, ShapeBounds().max, radius);
    const Bounds box = ShapeBounds();
    const std::optional<float> distance = box.Intersect(localRay);
    if (!distance || *distance > maxDistance)
        return {};
    const Vec3 point = localRay.At(*distance);
    // How far the point lies within each pair of faces; the smallest names the face that was hit.
    // In a box of half size 1, the point (0.2, 1, -0.5) gives (0.8, 0, 0.5), so the axis is Y and
    // the normal points up.
    const Vec3 depth = box.max - glm::abs(point);
    const int axis = depth.x < depth.y && depth.x < depth.z ? 0 : depth.y <= depth.z ? 1 : 2;
    RaycastHit hit{.distance = *distance};
    hit.normal[axis] = point[axis] < 0 ? -1 : 1;
    // A ray that starts on a face and goes in does hit it.
    if (*distance == 0 && (depth[axis] > 1e-5f || glm::dot(hit.normal, localRay.direction) >= 0))
        return {};
    return hit;
}

void SphereCollider::Describe(Type<SphereCollider>& type) {
    type.Base<Collider>()
        .Field("center", &SphereCollider::center)
        .Field("radius", &SphereCollider::radius)
        .Check([](const SphereCollider& sphere) { RequirePositive(Vec3(sphere.radius), "radius"); });
}

void SphereCollider::SetRadius(float value) {
    RequirePositive(Vec3(value), "radius");
    radius = value;
    Reshape();
}

Bounds SphereCollider::ShapeBounds() const {
    const Vec3 scale = Scale();
    // A ball cannot be stretched, so the largest scale sets its radius.
    const Vec3 half(radius * std::max({scale.x, scale.y, scale.z}));
    return {-half, half};
}

std::shared_ptr<btCollisionShape> SphereCollider::MakeShape() const {
    return std::make_shared<btSphereShape>(ShapeBounds().max.x);
}

std::optional<RaycastHit> SphereCollider::Intersect(const Ray& localRay, float maxDistance) const {
    // A capsule whose axis has no length is a ball: both caps fall together.
    return IntersectCapsule(localRay, maxDistance, ShapeBounds().max.x, 0);
}

void CapsuleCollider::Describe(Type<CapsuleCollider>& type) {
    type.Base<Collider>()
        .Field("center", &CapsuleCollider::center)
        .Field("radius", &CapsuleCollider::radius)
        .Field("height", &CapsuleCollider::height)
        .Check([](const CapsuleCollider& capsule) {
            RequirePositive(Vec3(capsule.radius), "radius");
            RequirePositive(Vec3(capsule.height), "height");
        });
}

void CapsuleCollider::SetCenter(Vec3 value) {
    RequireFinite(value);
    center = value;
    Reshape();
}

void CapsuleCollider::SetRadius(float value) {
    RequirePositive(Vec3(value), "radius");
    radius = value;
    Reshape();
}

void CapsuleCollider::SetHeight(float value) {
    RequirePositive(Vec3(value), "height");
    height = value;
    Reshape();
}

Bounds CapsuleCollider::ShapeBounds() const {
    const Vec3 scale = Scale();
    const float width = radius * std::max(scale.x, scale.z);
    // A height less than the width is raised to it, leaving a ball. Radius 0.5 and height 2 at
    // scale (1, 1, 3) give a width of 1.5 against a half height of 1, so the half height becomes
    // 1.5.
    const Vec3 half(width, std::max(width, height * scale.y / 2), width);
    return {-half, half};
}

std::shared_ptr<btCollisionShape> CapsuleCollider::MakeShape() const {
    const Vec3 half = ShapeBounds().max;
    // Bullet wants the length between the cap centres. Radius 0.5 and height 2 give 2 * (1 - 0.5)
    // = 1, and ShapeBounds keeps it from going negative.
    return std::make_shared<btCapsuleShape>(half.x, 2 * (half.y - half.x));
}

std::optional<RaycastHit> CapsuleCollider::Intersect(const Ray& localRay, float maxDistance) const {
    const Vec3 half = ShapeBounds().max;
    return IntersectCapsule(localRay, maxDistance, half.x, half.y - half.x);
}

} // namespace Engine
