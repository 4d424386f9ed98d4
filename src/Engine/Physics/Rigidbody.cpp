/*
 * Joins a scene object's pose and motion to a `btRigidBody` kept in the body's proxy. Velocities
 * live in Bullet alone, and forces and torques become changes of velocity at once. The pose exists
 * on both sides: `Show` writes the simulated one to the object and remembers the resulting matrix,
 * and `FollowObject` teleports the body when the object's matrix differs from that. `BeforeStep`
 * therefore follows the object first, then keeps the pose from which `Show` later blends.
 */
#include "Engine/Physics/Rigidbody.h"

#include "Engine/Core/Time.h"
#include "Engine/Physics/PhysicsWorld.h"

namespace Engine {
namespace {

btVector3 Checked(Vec3 value, const Rigidbody& body) {
    if (!IsFinite(value))
        throw Error("The motion given to {} is not finite", body.Owner().Path());
    return ToBullet(value);
}

// A force of 10 during 0.02 s on a mass of 2 adds 10 * 0.02 / 2 = 0.1 to the velocity; as an
// impulse it adds 10 / 2 = 5.
float DurationOf(ForceMode mode) {
    return mode == ForceMode::Force || mode == ForceMode::Acceleration ? Time::Delta() : 1;
}

bool DependsOnMass(ForceMode mode) {
    return mode == ForceMode::Force || mode == ForceMode::Impulse;
}

} // namespace

void Rigidbody::Describe(Type<Rigidbody>& type) {
    type.Base<Component>()
        .Field("mass", &Rigidbody::mass)
        .Field("isKinematic", &Rigidbody::isKinematic)
        .Field("useGravity", &Rigidbody::useGravity)
        .Field("continuous", &Rigidbody::continuous)
        .Field("drag", &Rigidbody::drag)
        .Field("angularDrag", &Rigidbody::angularDrag)
        .Field("centerOfMass", &Rigidbody::centerOfMass)
        .Method("SetKinematic", &Rigidbody::SetKinematic)
        .Check([](const Rigidbody& body) {
            if (body.mass <= 0)
                throw Error("A body's mass must be greater than zero");
        });
}

Rigidbody::Rigidbody() : _proxy(std::make_unique<BodyProxy>(*this)) {}
Rigidbody::~Rigidbody() = default;

void Rigidbody::SetKinematic(bool value) {
    // The flag is stored even for a disabled body, which then acts on it in `OnEnable`.
    if (std::exchange(isKinematic, value) == value || !IsActiveAndEnabled())
        return;
    // Registers the body afresh under the new flag; `OnDisable` also zeroes its velocities.
    OnDisable();
    OnEnable();
}

Vec3 Rigidbody::Position() const {
    _proxy->FollowObject();
    return FromBullet(_proxy->Pose().getOrigin());
}

Quat Rigidbody::Rotation() const {
    _proxy->FollowObject();
    return FromBullet(_proxy->Pose().getRotation());
}

Vec3 Rigidbody::Velocity() const {
    return FromBullet(_proxy->body.getLinearVelocity());
}

void Rigidbody::SetVelocity(Vec3 value) {
    // Setting the same velocity again does not wake a sleeping body.
    if (value == Velocity())
        return;
    _proxy->body.setLinearVelocity(Checked(value, *this));
    _proxy->body.activate(true);
}

Vec3 Rigidbody::AngularVelocity() const {
    return FromBullet(_proxy->body.getAngularVelocity());
}

void Rigidbody::SetAngularVelocity(Vec3 value) {
    if (value == AngularVelocity())
        return;
    _proxy->body.setAngularVelocity(Checked(value, *this));
    _proxy->body.activate(true);
}

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
    if (_proxy->IsSimulated())
        SetVelocity(Velocity() + force * DurationOf(mode) / (DependsOnMass(mode) ? mass : 1));
}

void Rigidbody::AddTorque(Vec3 torque, ForceMode mode) {
    if (!_proxy->IsSimulated())
        return;
    Vec3 change = torque * DurationOf(mode);
    if (DependsOnMass(mode)) {
        // The inverse inertia comes from the colliders by way of `Assemble`, so the world is
        // synced before it is read.
        Subsystem<PhysicsWorld>().Sync();
        change = FromBullet(_proxy->body.getInvInertiaTensorWorld() * ToBullet(change));
    }
    SetAngularVelocity(AngularVelocity() + change);
}

void Rigidbody::OnEnable() {
    if (!isKinematic)
        Subsystem<PhysicsWorld>().Add(*_proxy);
    RefreshColliders();
}

void Rigidbody::OnDisable() {
    // Does not depend on `isKinematic`: when `SetKinematic` calls this, the flag is already new,
    // while a body turning kinematic is still in the world.
    Subsystem<PhysicsWorld>().Remove(*_proxy);
    _proxy->body.setLinearVelocity({0, 0, 0});
    _proxy->body.setAngularVelocity({0, 0, 0});
    _proxy->shown.reset();
    RefreshColliders();
}

void Rigidbody::RefreshColliders() {
    for (const Ref<Collider>& collider : Owner().GetComponentsInChildren<Collider>())
        Subsystem<PhysicsWorld>().MarkStale(*collider);
}

BodyProxy::BodyProxy(Rigidbody& owner) : rigidbody(owner), body(1, nullptr, nullptr) {
    body.setUserPointer(this);
    // Otherwise adding the body to a world would replace the gravity that `Assemble` gives it.
    body.setFlags(BT_DISABLE_WORLD_GRAVITY);
    body.setSleepingThresholds(0.05f, 0.2f);
}

btTransform BodyProxy::Pose() const {
    const btTransform& center = body.getWorldTransform();
    // Steps back from the centre of mass along the body's own axes: with a centre of (0, 1, 0) and
    // no rotation, a Bullet origin at height 5 means an object at height 4.
    return btTransform(center.getBasis(), center(-centerOfMass));
}

void BodyProxy::Assemble(const std::vector<ColliderProxy*>& colliders) {
    FollowObject();
    // Taken with the old centre of mass. The body is put back below with the new one, so its
    // object stays in place.
    const btTransform pose = Pose();

    centerOfMass.setZero();
    for (const ColliderProxy* part : colliders)
        centerOfMass += part->poseInBody->getOrigin() / static_cast<float>(colliders.size());
    if (rigidbody.centerOfMass)
        centerOfMass = ToBullet(*rigidbody.centerOfMass * rigidbody.Owner().WorldScale());

    // Until `setCollisionShape` below, the body may still point to the compound destroyed here.
    compound = std::make_unique<btCompoundShape>(false);
    shapes.clear();
    parts.clear();
    for (const ColliderProxy* part : colliders) {
        // Bullet takes a shape's origin for the centre of mass, so the parts are shifted to lie
        // around it.
        compound->addChildShape(btTransform(part->poseInBody->getBasis(), part->poseInBody->getOrigin() - centerOfMass),
                                part->shape.get());
        // The compound holds bare pointers; this shares ownership to keep the shapes alive.
        shapes.push_back(part->shape);
        parts.emplace_back(part->collider);
    }

    // A lone centred shape serves as it is: its own inertia is exact, a compound's only that of its box.
    const bool isPlain = colliders.size() == 1 && compound->getChildTransform(0).getOrigin().length2() < 1e-8f &&
                         std::abs(compound->getChildTransform(0).getRotation().w()) > 0.99999f;
    btCollisionShape* shape = isPlain ? shapes[0].get() : compound.get();
    btVector3 inertia(1, 1, 1);
    if (!colliders.empty())
        shape->calculateLocalInertia(rigidbody.mass, inertia);
    body.setCollisionShape(shape);
    body.setMassProps(rigidbody.mass, inertia);
    body.setGravity(ToBullet(rigidbody.useGravity ? Physics::Gravity : Vec3(0)));
    // Bullet multiplies velocity by (1 - damping)^time, which makes this a decay of exp(-drag *
    // time): a drag of 1 leaves about 37% after a second, whatever the step.
    body.setDamping(1 - std::exp(-rigidbody.drag), 1 - std::exp(-rigidbody.angularDrag));
    body.setCenterOfMassTransform(btTransform(pose.getBasis(), pose(centerOfMass)));
    body.activate(true);

    btVector3 min, max;
    shape->getAabb(btTransform::getIdentity(), min, max);
    const btVector3 size = max - min;
    // Half the thinnest side: a body 0.2 thick is swept once it moves more than 0.1 in a step,
    // with a sphere of radius 0.09. Zero turns sweeping off.
    const float thickness = rigidbody.continuous ? size[size.minAxis()] / 2 : 0;
    body.setCcdMotionThreshold(thickness);
    body.setCcdSweptSphereRadius(thickness * 0.9f);
}

void BodyProxy::FollowObject() {
    const SceneObject& object = rigidbody.Owner();
    if (shown == object.LocalToWorld())
        return;
    shown = object.LocalToWorld();
    // Moving `previous` too keeps `Show` from sweeping the object across the teleport. The
    // velocities stay as they are.
    previous = ToBullet(object.Position(), object.Rotation());
    body.setCenterOfMassTransform(btTransform(previous.getBasis(), previous(centerOfMass)));
    body.activate(true);
}

void BodyProxy::BeforeStep() {
    FollowObject();
    previous = Pose();
    if (!wheels.empty())
        WheelCollider::Simulate(*this, wheels);
}

void BodyProxy::Show(float progress) {
    if (!body.isActive())
        return;
    const btTransform now = Pose();
    SceneObject& object = rigidbody.Owner();
    object.SetPositionAndRotation(Lerp(FromBullet(previous.getOrigin()), FromBullet(now.getOrigin()), progress),
                                  Slerp(FromBullet(previous.getRotation()), FromBullet(now.getRotation()), progress));
    // Without this, `FollowObject` would take the blended pose for somebody else's move and pull
    // the body back to it.
    shown = object.LocalToWorld();
}

} // namespace Engine
