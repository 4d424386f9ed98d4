/*
 * Turns the state after a fixed step into calls on listener components. Solid contacts come from
 * Bullet's manifolds, trigger overlaps from the world's own tree followed by a test of the pair
 * itself. Both reports compare the pairs found now with those kept from the last report, so a
 * lasting contact is told once. They bring that stored state up to date before the first listener
 * runs, because a listener may destroy or switch off the very colliders being reported.
 */
#include "Engine/Physics/PhysicsWorld.h"

namespace Engine {
namespace {

constexpr float TouchDistance = 0.005f;

/// Calls the listeners beside the collider and beside its body.
template <class Listener, class Call>
void Tell(const Ref<Collider>& collider, const Ref<Collider>& other, const Call& call) {
    if (!collider)
        return;
    RefList<Listener> listeners = collider->Owner().GetComponents<Listener>();
    // A body on the collider's own object would yield the same listeners twice, so it is left out
    // here.
    if (const auto body = collider->AttachedRigidbody(); body && &body->Owner() != &collider->Owner())
        std::ranges::copy(body->Owner().template GetComponents<Listener>(), std::back_inserter(listeners));
    // The listener and the other collider are tested anew on each turn, since the call before may
    // have destroyed them.
    for (const Ref<Listener>& listener : listeners)
        if (listener && other && listener.template As<Component>()->IsEnabled())
            Guarded(listener.Get(), [&] { call(*listener); });
}

// A plain collision object carries one collider's proxy, a rigid body a list of parts indexed by
// the child that Bullet reports. An index outside the list, such as -1, falls back to the first
// part.
Ref<Collider> ColliderOf(const btCollisionObject& object, int child) {
    if (!btRigidBody::upcast(&object))
        return static_cast<ColliderProxy*>(object.getUserPointer())->collider;
    const RefList<Collider>& parts = static_cast<BodyProxy*>(object.getUserPointer())->parts;
    if (parts.empty())
        return {};
    return child >= 0 && child < std::ssize(parts) ? parts[child] : parts[0];
}

} // namespace

void PhysicsWorld::ReportCollisions() {
    std::set<PairKey> touching;
    std::map<PairKey, std::pair<Ref<Collider>, Collision>> begun;
    for (int i = 0; i < _dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *_dispatcher.getManifoldByIndexInternal(i);
        for (int j = 0; j < manifold.getNumContacts(); ++j) {
            const btManifoldPoint& point = manifold.getContactPoint(j);
            // Bullet keeps points for shapes that are merely near. A gap of 0.02 without impulse
            // is skipped, while the same gap counts once the solver has pushed there.
            if (point.getDistance() > TouchDistance && point.getAppliedImpulse() <= 0)
                continue;
            const Ref<Collider> a = ColliderOf(*manifold.getBody0(), point.m_index0);
            const Ref<Collider> b = ColliderOf(*manifold.getBody1(), point.m_index1);
            if (!a || !b)
                continue;
            const PairKey key = KeyOf(a->Proxy(), b->Proxy());
            // The insert succeeds for the first point of a pair, so later points do not replace
            // its position and normal.
            if (touching.insert(key).second && !_touching.contains(key))
                begun[key] = {a, {b, FromBullet(point.getPositionWorldOnB()), FromBullet(point.m_normalWorldOnB)}};
        }
    }
    _touching = std::move(touching);
    // The manifolds of foreseen contacts would outlive a body that a listener removes.
    _simulation.releasePredictiveContacts();

    for (const auto& [key, contact] : begun) {
        const auto& [collider, collision] = contact;
        const Collision mirrored{collider, collision.point, -collision.normal};
        Tell<ICollisionListener>(collider, collision.collider, [&](auto& each) { each.OnCollisionEnter(collision); });
        Tell<ICollisionListener>(collision.collider, collider, [&](auto& each) { each.OnCollisionEnter(mirrored); });
    }
}

void PhysicsWorld::FindOverlaps(ColliderProxy& proxy, std::map<PairKey, Pair>& found) {
    // A collider that was removed has no leaf. It finds nothing, and so its old pairs end in
    // ReportTriggers.
    if (!proxy.leaf)
        return;
    const auto mayTrigger = [&](const ColliderProxy& other) {
        return &other != &proxy && (proxy.collider.isTrigger || other.collider.isTrigger) &&
               (proxy.Moves() || other.Moves()) && !(proxy.body && proxy.body == other.body) &&
               LayersMeet(proxy.layer, other.layer) && !found.contains(KeyOf(proxy, other));
    };
    for (ColliderProxy* other : Near({FromBullet(proxy.leaf->volume.Mins()), FromBullet(proxy.leaf->volume.Maxs())}))
        if (mayTrigger(*other) && Overlap(proxy.object, other->object))
            found[KeyOf(proxy, *other)] = {proxy.collider, other->collider};

    // A fast body may have crossed a thin trigger within the step.
    if (!proxy.poseInBody || !proxy.body->continuous)
        return;
    const BodyProxy& body = *proxy.body->_proxy;
    const Vec3 from = FromBullet(body.previous.getOrigin());
    const Vec3 travel = FromBullet(body.Pose().getOrigin()) - from;
    const float length = glm::length(travel);
    // Also keeps the division below away from zero.
    if (length < TouchDistance)
        return;
    // The ray follows the body's origin, not the outline of this collider.
    const Ray ray{from, travel / length};
    for (ColliderProxy* other : Along(ray, length))
        if (mayTrigger(*other) && other->collider.Raycast(ray, length))
            found[KeyOf(proxy, *other)] = {proxy.collider, other->collider};
}

void PhysicsWorld::ReportTriggers() {
    Sync();
    if (_stirred.empty())
        return;
    // Taken out first, so that what listeners change gathers for the next report.
    const RefList<Collider> stirred = std::exchange(_stirred, {});
    std::map<PairKey, Pair> found;
    for (const Ref<Collider>& collider : stirred)
        if (collider)
            FindOverlaps(collider->Proxy(), found);

    std::vector<Pair> left, entered;
    std::erase_if(_overlapping, [&](const auto& entry) {
        const auto& [a, b] = entry.second;
        if (!a || !b)
            return true;
        // A pair with neither side stirred was not searched for, so its absence from the found
        // ones means nothing and it stays.
        if (found.contains(entry.first) || !(a->Proxy().isStirred || b->Proxy().isStirred))
            return false;
        left.push_back(entry.second);
        return true;
    });
    // Pairs that overlapped before are already in the map; their insert fails and they are not
    // told again.
    for (const auto& entry : found)
        if (_overlapping.insert(entry).second)
            entered.push_back(entry.second);
    // Cleared before any listener runs, or a collider that a listener moves would not be listed
    // again.
    for (const Ref<Collider>& collider : stirred)
        if (collider)
            collider->Proxy().isStirred = false;

    for (const Pair& pair : left) {
        Tell<ITriggerListener>(pair.a, pair.b, [&](auto& each) { each.OnTriggerExit(*pair.b); });
        Tell<ITriggerListener>(pair.b, pair.a, [&](auto& each) { each.OnTriggerExit(*pair.a); });
    }
    // An earlier listener may have switched either of them off.
    const auto isOn = [](const Ref<Collider>& collider) { return collider && collider->IsActiveAndEnabled(); };
    for (const Pair& pair : entered) {
        if (!isOn(pair.a) || !isOn(pair.b))
            continue;
        Tell<ITriggerListener>(pair.a, pair.b, [&](auto& each) { each.OnTriggerEnter(*pair.b); });
        Tell<ITriggerListener>(pair.b, pair.a, [&](auto& each) { each.OnTriggerEnter(*pair.a); });
    }
}

} // namespace Engine
