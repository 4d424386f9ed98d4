#include "Engine/Physics/CharacterController.h"

#include "Engine/Core/Time.h"
#include "Engine/Physics/PhysicsWorld.h"

namespace Engine {
namespace {

/// A longer move is made in strides, so that a slow frame climbs what a fast one does.
constexpr float Stride = 0.1f;
constexpr int MaxStrides = 200;
constexpr int MaxSlides = 4;
constexpr float Tiny = 1e-5f;
/// Overlaps up to this deep are let be: pushing back at every touch would make the capsule tremble.
constexpr float Slack = 0.003f;
constexpr Vec3 Flat{1, 0, 1};

struct Hit {
    float fraction = 1;
    Vec3 point;
    Vec3 normal;
    ColliderProxy* collider = nullptr;
};

/// The geometry of one move: a capsule among the colliders within its reach. Positions are the capsule's centre.
class Walker {
public:
    Walker(Vec3 half, float slopeLimit, float stepOffset, PhysicsWorld::Colliders obstacles)
        : _shape(half.x, 2 * (half.y - half.x)), _half(half), _minGroundNormal(std::cos(slopeLimit * DegToRad)),
          _stepOffset(stepOffset), _obstacles(std::move(obstacles)) {}

    /// Pushes the capsule out of whatever has moved into it, though never through anything else.
    Vec3 Freed(Vec3 center) {
        btCollisionObject capsule;
        capsule.setCollisionShape(&_shape);
        for (int attempt = 0; attempt < MaxSlides; ++attempt) {
            capsule.setWorldTransform(ToBullet(center, Quat()));
            Vec3 push;
            float deepest = Slack;
            for (ColliderProxy* obstacle : Within(center, center))
                if (!obstacle->poseInBody)
                    Subsystem<PhysicsWorld>().ForEachPenetration(capsule, obstacle->object, [&](Vec3 out, float depth) {
                        if (depth > deepest)
                            push = out * (deepest = depth);
                    });
            if (deepest == Slack)
                break;
            center = Advance(center, push);
        }
        return center;
    }

    Vec3 Advance(Vec3 center, Vec3 motion) const { return center + motion * Sweep(center, motion).fraction; }

    Vec3 Walk(Vec3 center, Vec3 motion) const {
        bool isBlocked = false;
        const Vec3 plain = Slide(center, motion, isBlocked);
        if (!isBlocked)
            return plain;

        // The same move from a step higher counts if it gets further and lands on ground within a step's height.
        const Hit support = Sweep(center, Axis::Up * -Stride);
        if (!support.collider)
            return plain;
        const Vec3 raised = Advance(center, Axis::Up * _stepOffset);
        const Vec3 over = Slide(raised, motion, isBlocked);
        if (glm::dot(over - plain, Normalized(motion)) < 0.05f * glm::length(motion))
            return plain;
        const Vec3 drop = Axis::Up * (center.y - over.y - Slack);
        const float footing = IsGround(support) ? support.point.y : center.y - _half.y;
        const auto landed = Land(over, drop);
        if (!landed || landed->second.point.y - footing > _stepOffset + Slack)
            return plain;
        return landed->first;
    }

    /// Sinks until it stands, slipping off what is too steep.
    Vec3 Fall(Vec3 center, float distance, bool& isGrounded) const {
        Vec3 motion = Axis::Up * -distance;
        for (int slide = 0; slide < MaxSlides && glm::length(motion) > Tiny; ++slide) {
            const Hit hit = Sweep(center, motion);
            center += motion * hit.fraction;
            isGrounded = IsGround(hit);
            if (!hit.collider || isGrounded)
                break;
            motion = ProjectOnPlane(motion * (1 - hit.fraction), hit.normal);
            if (motion.y >= 0)
                break;
        }
        return center;
    }

private:
    PhysicsWorld::Colliders Within(Vec3 from, Vec3 to) const {
        const auto reach =
            btDbvtVolume::FromMM(ToBullet(glm::min(from, to) - _half), ToBullet(glm::max(from, to) + _half));
        PhysicsWorld::Colliders within;
        std::ranges::copy_if(_obstacles, std::back_inserter(within),
                             [&](const ColliderProxy* each) { return Intersect(each->leaf->volume, reach); });
        return within;
    }

    Hit Sweep(Vec3 center, Vec3 motion) const {
        struct Nearest : btCollisionWorld::ConvexResultCallback {
            Vec3 direction;
            ColliderProxy* candidate = nullptr;
            Hit hit;

            btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool) override {
                // A surface that the capsule only brushes along does not stop it.
                if (const Vec3 normal = FromBullet(result.m_hitNormalLocal); glm::dot(normal, direction) < -0.005f) {
                    m_closestHitFraction = result.m_hitFraction;
                    hit = {result.m_hitFraction, FromBullet(result.m_hitPointLocal), normal, candidate};
                }
                return m_closestHitFraction;
            }
        } nearest;
        nearest.direction = Normalized(motion);
        for (ColliderProxy* obstacle : Within(center, center + motion)) {
            nearest.candidate = obstacle;
            btCollisionWorld::objectQuerySingle(&_shape, ToBullet(center, Quat()), ToBullet(center + motion, Quat()),
                                                &obstacle->object, obstacle->shape.get(),
                                                obstacle->object.getWorldTransform(), nearest, 0);
        }
        return nearest.hit;
    }

    /// Only what is no steeper than the slope limit holds the capsule up: an edge that it meets further round its
    /// foot, or only grazes with its side, lets it slide off.
    bool IsGround(const Hit& hit) const { return hit.collider && hit.normal.y >= _minGroundNormal; }

    /// Comes down onto a step. Just past the riser the round foot meets the step's edge at a steep angle, so there the
    /// tread behind the edge decides, and the capsule is carried on over the edge until the tread holds it up.
    std::optional<std::pair<Vec3, Hit>> Land(Vec3 center, Vec3 drop) const {
        const Hit landing = Sweep(center, drop);
        if (IsGround(landing))
            return std::pair(center + drop * landing.fraction, landing);
        if (!landing.collider || landing.normal.y < 0.1f)
            return std::nullopt;
        const Vec3 outwards = Normalized(landing.normal * Flat);
        const Vec3 above = landing.point - outwards * 0.01f + Axis::Up * 0.05f;
        const auto top = landing.collider->collider.Raycast({above, -Axis::Up}, 0.1f);
        if (!top || top->normal.y < _minGroundNormal)
            return std::nullopt;
        // Stopped at the riser, the foot stands within the slope limit once it has gone this far on. It goes that far
        // whatever was left of the stride, so that a step takes the same ground at any frame rate.
        const float onto = _half.x * (1 - std::sqrt(1 - _minGroundNormal * _minGroundNormal) * 0.95f);
        const Vec3 further = Advance(center, outwards * -onto);
        const Hit tread = Sweep(further, drop);
        if (!IsGround(tread))
            return std::nullopt;
        return std::pair(further + drop * tread.fraction, tread);
    }

    /// Goes up gentle slopes at full pace, and along anything else as if it were a wall.
    Vec3 Slide(Vec3 center, Vec3 wanted, bool& isBlocked) const {
        Vec3 motion = wanted;
        Vec3 lastWall;
        for (int slide = 0; slide < MaxSlides && glm::length(motion) > Tiny; ++slide) {
            const Hit hit = Sweep(center, motion);
            center += motion * hit.fraction;
            if (!hit.collider)
                break;
            motion *= Flat * (1 - hit.fraction);
            if (hit.normal.y >= _minGroundNormal) {
                motion.y = -glm::dot(motion, hit.normal) / hit.normal.y;
                continue;
            }
            isBlocked = true;
            const Vec3 wall = Normalized(hit.normal * Flat);
            motion = ProjectOnPlane(motion, wall);
            const bool isCornered = glm::dot(Normalized(motion), lastWall) < -0.01f || glm::dot(motion, wanted) <= 0;
            if (isCornered)
                break;
            lastWall = wall;
        }
        return center;
    }

    btCapsuleShape _shape;
    Vec3 _half;
    float _minGroundNormal;
    float _stepOffset;
    PhysicsWorld::Colliders _obstacles;
};

} // namespace

void CharacterController::Describe(Type<CharacterController>& type) {
    type.Base<CapsuleCollider>()
        .Field("slopeLimit", &CharacterController::slopeLimit)
        .Field("stepOffset", &CharacterController::stepOffset)
        .Field("skinWidth", &CharacterController::skinWidth);
}

void CharacterController::Move(Vec3 motion) {
    if (!IsFinite(motion))
        throw Error("The motion given to {} is not finite", Owner().Path());
    if (!IsActiveAndEnabled())
        return;

    auto& world = Subsystem<PhysicsWorld>();
    const Vec3 start = Owner().TransformPoint(Center());
    const Vec3 half = ShapeBounds().max + skinWidth;
    const Vec3 reach = half + half.x + stepOffset + glm::length(motion);
    PhysicsWorld::Colliders obstacles = world.Near({start - reach, start + reach});
    std::erase_if(obstacles, [&](const ColliderProxy* each) {
        return each->collider.IsTrigger() || each->collider.Owner().IsWithin(Owner()) ||
               !world.LayersMeet(Owner().GetLayer(), each->layer);
    });
    Walker walker(half, slopeLimit, stepOffset, std::move(obstacles));

    Vec3 center = walker.Freed(start);
    const float strides = std::clamp<float>(std::ceil(glm::length(motion * Flat) / Stride), 1, MaxStrides);
    const Vec3 stride = motion / strides;
    _isGrounded = false;
    for (int i = 0; i < static_cast<int>(strides); ++i) {
        center = walker.Walk(center, stride * Flat);
        center =
            stride.y > 0 ? walker.Advance(center, Axis::Up * stride.y) : walker.Fall(center, -stride.y, _isGrounded);
    }

    _velocity = Time::Delta() > 0 ? (center - start) / Time::Delta() : Vec3(0);
    if (center != start)
        Owner().SetPosition(Owner().Position() + (center - start));
}

} // namespace Engine
