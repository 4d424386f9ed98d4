/*
 * Answers rays, sweeps and overlap tests in two stages: PhysicsWorld hands over the colliders
 * whose boxes qualify, in order of age, and the exact test on the shape then decides. Layer and
 * trigger filters are applied before the costly second stage. The remaining functions pass layer
 * settings on to the world or register the module's types with the runtime.
 */
#include "Engine/Physics/Physics.h"

#include "Engine/Physics/CharacterController.h"
#include "Engine/Physics/MeshCollider.h"
#include "Engine/Physics/PhysicsWorld.h"

namespace Engine {
namespace {

/// What an unlimited ray comes to; no level is this large.
constexpr float FarthestRay = 1000;

bool Accepts(const ColliderProxy& proxy, LayerMask mask, Triggers triggers) {
    return mask.Contains(proxy.layer) && (triggers == Triggers::Hit || !proxy.collider.IsTrigger());
}

PhysicsWorld::Colliders Overlapping(btCollisionShape& shape, const btTransform& pose, LayerMask mask,
                                    Triggers triggers) {
    // The probe is never added to the simulation; it merely gives the pair test a shape and a
    // pose.
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(pose);
    btVector3 min, max;
    shape.getAabb(pose, min, max);

    auto& world = Subsystem<PhysicsWorld>();
    PhysicsWorld::Colliders found = world.Near({FromBullet(min), FromBullet(max)});
    std::erase_if(found, [&](ColliderProxy* each) {
        return !Accepts(*each, mask, triggers) || !world.Overlap(probe, each->object);
    });
    return found;
}

} // namespace

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask mask, Triggers triggers) {
    const std::vector<RaycastHit> hits = RaycastAll(ray, maxDistance, mask, triggers);
    // RaycastAll sorts by distance, so the first entry is the nearest.
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, LayerMask mask, Triggers triggers) {
    const Ray unit{ray.origin, Normalized(ray.direction)};
    // An unlimited distance is infinite and would give an end point that no tree can be searched
    // with.
    const float length = std::min(maxDistance, FarthestRay);
    std::vector<RaycastHit> hits;
    // Written as a negation so that a distance that is not a number is refused along with zero and
    // negative ones.
    if (!(length > 0) || unit.direction == Vec3(0) || !IsFinite(unit.At(length)))
        return hits;
    for (const ColliderProxy* proxy : Subsystem<PhysicsWorld>().Along(unit, length))
        if (Accepts(*proxy, mask, triggers))
            if (auto hit = proxy->collider.Raycast(unit, length))
                hits.insert(std::ranges::upper_bound(hits, hit->distance, {}, &RaycastHit::distance), *hit);
    return hits;
}

std::vector<RaycastHit> Physics::SphereCastAll(const Ray& ray, float radius, float maxDistance, LayerMask mask,
                                               Triggers triggers) {
    const Ray unit{ray.origin, Normalized(ray.direction)};
    const float length = std::min(maxDistance, FarthestRay);
    std::vector<RaycastHit> hits;
    if (!(length > 0) || !(radius > 0) || unit.direction == Vec3(0) || !IsFinite(unit.At(length)))
        return hits;
    btSphereShape ball(radius);
    const btTransform from = ToBullet(unit.origin, Quat());
    const btTransform to = ToBullet(unit.At(length), Quat());
    // Stands at the start of the sweep, to find the colliders that the ball is in from the outset.
    btCollisionObject start;
    start.setCollisionShape(&ball);
    start.setWorldTransform(from);
    // The box around the whole sweep. From the origin 10 along x with radius 1 it spans -1 to 11
    // in x and -1 to 1 in y and z.
    const Bounds swept{glm::min(unit.origin, unit.At(length)) - radius,
                       glm::max(unit.origin, unit.At(length)) + radius};

    auto& world = Subsystem<PhysicsWorld>();
    for (ColliderProxy* proxy : world.Near(swept)) {
        if (!Accepts(*proxy, mask, triggers) || proxy->isCharacter || world.Overlap(start, proxy->object))
            continue;
        btCollisionWorld::ClosestConvexResultCallback result(from.getOrigin(), to.getOrigin());
        // Sweeps against this one object without going through the simulation, so triggers and
        // parts of bodies, which are not objects of their own there, can be hit too.
        btCollisionWorld::objectQuerySingle(&ball, from, to, &proxy->object, proxy->shape.get(),
                                            proxy->object.getWorldTransform(), result, 0);
        if (!result.hasHit())
            continue;
        // The fraction is a share of the sweep: 0.25 of a length of 8 gives a distance of 2.
        const RaycastHit hit{.collider = proxy->collider,
                             .point = FromBullet(result.m_hitPointWorld),
                             .normal = Normalized(FromBullet(result.m_hitNormalWorld)),
                             .distance = result.m_closestHitFraction * length};
        hits.insert(std::ranges::upper_bound(hits, hit.distance, {}, &RaycastHit::distance), hit);
    }
    return hits;
}

RefList<Collider> Physics::OverlapSphere(Vec3 center, float radius, LayerMask mask, Triggers triggers) {
    // A negative radius is treated as zero.
    btSphereShape sphere(std::max(radius, 0.0f));
    RefList<Collider> found;
    for (const ColliderProxy* proxy : Overlapping(sphere, ToBullet(center, Quat()), mask, triggers))
        found.emplace_back(proxy->collider);
    return found;
}

bool Physics::CheckCapsule(Vec3 from, Vec3 to, float radius, LayerMask mask, Triggers triggers) {
    // Bullet measures the height between the centres of the caps, along the y axis, hence the turn
    // from up below.
    btCapsuleShape capsule(radius, glm::distance(from, to));
    // Equal centres give no direction to turn to; the capsule is then a ball and needs none.
    const Quat rotation = from == to ? Quat() : FromToRotation(Axis::Up, to - from);
    // With nothing found all_of is true and the answer is false; a single collider that is not a
    // character makes it true.
    return !std::ranges::all_of(Overlapping(capsule, ToBullet((from + to) / 2.0f, rotation), mask, triggers),
                                &ColliderProxy::isCharacter);
}

void Physics::IgnoreLayerCollision(Layer a, Layer b) {
    Subsystem<PhysicsWorld>().IgnoreLayers(a, b);
}

LayerMask Physics::CollidingLayers(Layer layer) {
    return Subsystem<PhysicsWorld>().LayersMeeting(layer);
}

int Physics::SceneRevision() {
    return Subsystem<PhysicsWorld>().SceneRevision();
}

void RegisterPhysics(Runtime& runtime) {
    runtime.Types()
        .Add<Collider, BoxCollider, SphereCollider, CapsuleCollider, MeshCollider, CharacterController, Rigidbody,
             WheelCollider>();
    // The result is dropped. What counts is the world itself, whose constructor hooks stepping and
    // reports into the runtime's phases.
    runtime.Get<PhysicsWorld>();
}

} // namespace Engine
