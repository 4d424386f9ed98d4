/*
 * Keeps Bullet's simulation and a separate tree of bounding boxes in line with the scene. Changed
 * colliders wait on a stale list; Sync refreshes those that are switched on and then rebuilds the
 * bodies whose parts changed. A refreshed collider has a leaf in the tree, which serves queries
 * and triggers, and may besides be a static obstacle or a part of a body in the simulation, but
 * not both. Step and the box searches call Sync themselves.
 */
#include "Engine/Physics/PhysicsWorld.h"

#include "Engine/Core/Time.h"
#include "Engine/Physics/CharacterController.h"

namespace Engine {
namespace {

struct Collector : btDbvt::ICollide {
    PhysicsWorld::Colliders found;

    using btDbvt::ICollide::Process;
    void Process(const btDbvtNode* leaf) override { found.push_back(static_cast<ColliderProxy*>(leaf->data)); }

    // Sorting by id makes the order independent of the tree's layout. The list is moved out, so
    // this is good for one call.
    PhysicsWorld::Colliders Sorted() {
        std::ranges::sort(found, {}, &ColliderProxy::id);
        return std::move(found);
    }
};

btTransform PoseOf(const SceneObject& object, Vec3 localPoint = {}) {
    return ToBullet(object.TransformPoint(localPoint), object.Rotation());
}

bool IsSamePose(const btTransform& a, const btTransform& b) {
    // The limits are about 0.001 in distance and half a degree in angle. The absolute value is
    // needed because a quaternion and its negative are the same rotation.
    return a.getOrigin().distance2(b.getOrigin()) < 1e-6f && std::abs(a.getRotation().dot(b.getRotation())) > 0.99999f;
}

} // namespace

PhysicsWorld::PhysicsWorld() {
    _simulation.setGravity(ToBullet(Physics::Gravity));
    // Bullet then updates the boxes of active objects only, which is why Refresh updates an
    // obstacle's box by hand.
    _simulation.setForceUpdateAllAabbs(false);
    _simulation.getPairCache()->setOverlapFilterCallback(this);
    _simulation.getDispatchInfo().m_allowedCcdPenetration = ShapeMargin;

    Runtime& runtime = Runtime::Current();
    runtime.On(Phase::Physics).Subscribe(this, &PhysicsWorld::Step);
    runtime.On(Phase::Contacts).Subscribe(this, &PhysicsWorld::ReportCollisions);
    runtime.On(Phase::Contacts).Subscribe(this, &PhysicsWorld::ReportTriggers);
    runtime.On(Phase::Interpolation).Subscribe(this, &PhysicsWorld::Interpolate);
}

void PhysicsWorld::Add(ColliderProxy& collider) {
    // Zero means no id yet. A collider that is switched on again keeps its number, and with it its
    // age and its pair keys.
    if (collider.id == 0)
        collider.id = ++_lastId;
    collider.isCharacter = dynamic_cast<CharacterController*>(&collider.collider) != nullptr;
    MarkStale(collider);

    const Ref<Scene> scene = collider.collider.Owner().GetScene();
    if (std::ranges::find(_scenes, scene) == _scenes.end()) {
        _scenes.push_back(scene);
        ++_sceneRevision;
    }
}

void PhysicsWorld::Remove(ColliderProxy& collider) {
    // Must come before the leaf goes, since waking the bodies around an obstacle reads the leaf's
    // volume.
    SetObstacle(collider, false);
    LeaveBody(collider);
    if (collider.leaf)
        _tree.remove(std::exchange(collider.leaf, nullptr));
    // Lets the next trigger report end the pairs this collider was in.
    Stir(collider);
}

void PhysicsWorld::MarkStale(ColliderProxy& collider) {
    // The flag keeps a collider from being listed twice.
    if (!std::exchange(collider.isStale, true))
        _stale.emplace_back(collider.collider);
}

void PhysicsWorld::Stir(ColliderProxy& proxy) {
    if (!std::exchange(proxy.isStirred, true))
        _stirred.emplace_back(proxy.collider);
}

void PhysicsWorld::Add(BodyProxy& body) {
    // The body enters the simulation when Sync assembles it, not here.
    body.needsAssembly = true;
    _bodies.push_back(&body);
}

void PhysicsWorld::Remove(BodyProxy& body) {
    if (body.body.isInWorld())
        _simulation.removeRigidBody(&body.body);
    std::erase(_bodies, &body);
}

int PhysicsWorld::SceneRevision() {
    // Refs of scenes that are gone have become null. Several that went since the last call raise
    // the number by one.
    if (std::erase_if(_scenes, [](const Ref<Scene>& scene) { return !scene; }) > 0)
        ++_sceneRevision;
    return _sceneRevision;
}

void PhysicsWorld::Sync() {
    // Colliders come before bodies, because refreshing a collider can ask for its body to be
    // assembled.
    for (const Ref<Collider>& collider : std::exchange(_stale, {})) {
        if (!collider)
            continue;
        collider->Proxy().isStale = false;
        // One that is switched off loses its mark but is left alone; Add marks it again.
        if (collider->IsActiveAndEnabled())
            Refresh(collider->Proxy());
    }
    for (BodyProxy* body : _bodies)
        if (std::exchange(body->needsAssembly, false))
            Assemble(*body);
}

void PhysicsWorld::Refresh(ColliderProxy& proxy) {
    Collider& collider = proxy.collider;
    const SceneObject& owner = collider.Owner();
    const btTransform pose = PoseOf(owner, collider.LocalCenter());
    const Ref<Rigidbody> body = collider.AttachedRigidbody();

    const bool isReshaped = !proxy.shape || glm::distance(proxy.shapeScale, collider.Scale()) > 1e-5f;
    // The old roles are given up while the proxy still holds the old shape, layer and body:
    // LeaveBody has to flag the former body, and Bullet must not hold a shape that is about to be
    // replaced.
    if (isReshaped || proxy.layer != owner.GetLayer() || proxy.body != body) {
        SetObstacle(proxy, false);
        LeaveBody(proxy);
    }
    if (isReshaped) {
        proxy.shape = collider.MakeShape();
        proxy.shapeScale = collider.Scale();
        proxy.object.setCollisionShape(proxy.shape.get());
    }
    proxy.layer = owner.GetLayer();
    proxy.body = body;
    proxy.object.setWorldTransform(pose);

    const bool isSolid = !collider.isTrigger && !proxy.isCharacter;
    const bool isCarried = body && body->_proxy->IsSimulated();
    // A solid shape that is not convex on a simulated body becomes neither part nor obstacle. It
    // stays in the tree, where queries find it.
    if (isSolid && isCarried && proxy.shape->isConvex()) {
        const btTransform poseInBody = PoseOf(body->Owner()).inverseTimes(pose);
        // Moving the whole body leaves this relative pose as it was, so the body is reassembled
        // only when the part has shifted within it.
        if (!proxy.poseInBody || !IsSamePose(*proxy.poseInBody, poseInBody)) {
            proxy.poseInBody = poseInBody;
            body->_proxy->needsAssembly = true;
        }
    } else {
        LeaveBody(proxy);
    }

    btVector3 min, max;
    proxy.shape->getAabb(pose, min, max);
    btDbvtVolume volume = btDbvtVolume::FromMM(min, max);
    // Bodies are woken at the old place before the leaf is updated, and at the new one below.
    // Otherwise a sleeping body would stay in the air when its support moves away.
    if (proxy.isObstacle)
        WakeBodiesAt(proxy.leaf->volume);
    if (proxy.leaf)
        _tree.update(proxy.leaf, volume);
    else
        proxy.leaf = _tree.insert(volume, &proxy);

    SetObstacle(proxy, isSolid && !isCarried);
    if (proxy.isObstacle) {
        _simulation.updateSingleAabb(&proxy.object);
        WakeBodiesAt(volume);
    }
    Stir(proxy);
}

// Does nothing if the role stays the same. An obstacle has a leaf, because Refresh inserts it
// before giving this role.
void PhysicsWorld::SetObstacle(ColliderProxy& proxy, bool isObstacle) {
    if (std::exchange(proxy.isObstacle, isObstacle) == isObstacle)
        return;
    if (!isObstacle) {
        _simulation.removeCollisionObject(&proxy.object);
        WakeBodiesAt(proxy.leaf->volume);
        return;
    }
    proxy.object.setUserPointer(&proxy);
    // The index carries the layer to needBroadphaseCollision, so it is set before the object is
    // added.
    proxy.object.setUserIndex(proxy.layer.index);
    // Bullet multiplies the values of the two sides; this lets the body's own decide.
    proxy.object.setFriction(1);
    proxy.object.setRestitution(1);
    // Counts as asleep, so that it takes no part in the update of active objects.
    proxy.object.forceActivationState(ISLAND_SLEEPING);
    _simulation.addCollisionObject(&proxy.object);
}

void PhysicsWorld::LeaveBody(ColliderProxy& proxy) {
    // Taking the pose away is what removes the part: Assemble collects those that have one.
    if (std::exchange(proxy.poseInBody, std::nullopt) && proxy.body)
        proxy.body->_proxy->needsAssembly = true;
}

void PhysicsWorld::WakeBodiesAt(const btDbvtVolume& volume) {
    // Compares boxes, so a body that is merely near may wake too. One without a broadphase handle
    // is not in the simulation and is skipped.
    for (BodyProxy* body : _bodies)
        if (const btBroadphaseProxy* box = body->body.getBroadphaseHandle())
            if (Intersect(volume, btDbvtVolume::FromMM(box->m_aabbMin, box->m_aabbMax)))
                body->body.activate();
}

void PhysicsWorld::Assemble(BodyProxy& body) {
    // Adding the body anew makes Bullet form its pairs again, with the layer set below.
    if (body.body.isInWorld())
        _simulation.removeRigidBody(&body.body);
    Colliders parts;
    // Children may hang on a nested body of their own, hence the comparison with this one.
    for (const Ref<Collider>& collider : body.rigidbody.Owner().GetComponentsInChildren<Collider>())
        if (ColliderProxy& part = collider->Proxy(); part.poseInBody && part.body.Get() == &body.rigidbody)
            parts.push_back(&part);
    body.Assemble(parts);
    // Bullet knows one layer, friction and restitution for a whole body; the first part supplies
    // them, and without parts the layer is the object's own.
    body.body.setUserIndex((parts.empty() ? body.rigidbody.Owner().GetLayer() : parts[0]->layer).index);
    if (!parts.empty()) {
        body.body.setFriction(parts[0]->collider.friction);
        body.body.setRestitution(parts[0]->collider.bounciness);
    }
    _simulation.addRigidBody(&body.body);
}

void PhysicsWorld::IgnoreLayers(Layer a, Layer b) {
    // Entered on both sides, so that LayersMeet gives the same answer in either order.
    _ignored[a.index] = _ignored[a.index].With(b);
    _ignored[b.index] = _ignored[b.index].With(a);
}

bool PhysicsWorld::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    const auto* first = static_cast<const btCollisionObject*>(a->m_clientObject);
    const auto* second = static_cast<const btCollisionObject*>(b->m_clientObject);
    return !(first->isStaticObject() && second->isStaticObject()) &&
           LayersMeet({first->getUserIndex()}, {second->getUserIndex()});
}

void PhysicsWorld::Step() {
    Sync();
    if (_bodies.empty())
        return;
    for (BodyProxy* body : _bodies)
        body->BeforeStep();
    // With 0 substeps Bullet advances once by exactly this time instead of dividing and saving up
    // time on its own.
    _simulation.stepSimulation(Time::FixedStep, 0);
    for (BodyProxy* body : _bodies)
        body->Show(1);
}

void PhysicsWorld::Interpolate() {
    for (BodyProxy* body : _bodies) {
        body->FollowObject();
        body->Show(Time::FixedStepProgress());
    }
}

PhysicsWorld::Colliders PhysicsWorld::Near(const Bounds& bounds) {
    Sync();
    Collector collector;
    _tree.collideTV(_tree.m_root, btDbvtVolume::FromMM(ToBullet(bounds.min), ToBullet(bounds.max)), collector);
    // The tree compares boxes alone, so callers have to test the shapes themselves.
    return collector.Sorted();
}

PhysicsWorld::Colliders PhysicsWorld::Along(const Ray& ray, float length) {
    Sync();
    Collector collector;
    btDbvt::rayTest(_tree.m_root, ToBullet(ray.origin), ToBullet(ray.At(length)), collector);
    return collector.Sorted();
}

void PhysicsWorld::ForEachPenetration(btCollisionObject& a, btCollisionObject& b,
                                      const std::function<void(Vec3, float)>& visit) {
    struct Result : btCollisionWorld::ContactResultCallback {
        const btCollisionObject* first;
        const std::function<void(Vec3, float)>* visit;

        btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* one, int, int,
                                 const btCollisionObjectWrapper*, int, int) override {
            // Bullet may hand over the two objects in either order. The normal points towards the
            // first one it names, so it is flipped when that is not `a`.
            const float side = one->getCollisionObject() == first ? 1 : -1;
            // Points with a gap are reported too; a distance of -0.02 is a depth of 0.02.
            if (point.getDistance() < 0)
                (*visit)(FromBullet(point.m_normalWorldOnB) * side, -point.getDistance());
            return 0;
        }
    } result;
    result.first = &a;
    result.visit = &visit;
    _simulation.contactPairTest(&a, &b, result);
}

bool PhysicsWorld::Overlap(btCollisionObject& a, btCollisionObject& b) {
    bool overlap = false;
    // Shapes that touch at a distance of exactly zero do not count as overlapping.
    ForEachPenetration(a, b, [&](Vec3, float) { overlap = true; });
    return overlap;
}

} // namespace Engine
