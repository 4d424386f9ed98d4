/*
 * Simulates wheels as rays cast down from the chassis, with no rigid bodies of their own. For each
 * grounded wheel `Simulate` derives a spring impulse, whose size then limits the tyre's sideways
 * and forward grip. The springs are applied first, and the grips are then solved together in
 * several passes, since each push changes the sliding that the others see. Wheels enlist with the
 * nearest body's proxy when enabled, and `BodyProxy::BeforeStep` runs them before the step.
 */
#include "Engine/Physics/WheelCollider.h"

#include "Engine/Core/Time.h"
#include "Engine/Physics/PhysicsWorld.h"

namespace Engine {
namespace {

constexpr int SolverPasses = 6;
/// Tyre forces act this far from the centre of mass's height down to the ground, so a car leans but seldom rolls over.
constexpr float Leverage = 0.3f;

/// One direction in which a tyre pushes, and what it has spent of its grip in this step.
struct Grip {
    // From the centre of mass to the point of the push, in world axes.
    btVector3 arm;
    btVector3 direction;
    float least = 0;
    float most = 0;
    float impulse = 0;

    /// Pushes against the sliding, as far as the limits allow.
    void Solve(btRigidBody& body) {
        // Includes the gravity that the coming step will add, so that the grip also holds a car
        // standing on a slope.
        const btVector3 nextVelocity = body.getVelocityInLocalPoint(arm) + body.getGravity() * Time::FixedStep;
        const float response = body.computeImpulseDenominator(body.getCenterOfMassPosition() + arm, direction);
        // The limits apply to the sum over all passes, so a later pass can take back some of an
        // earlier push. With limits of ±100, a first wish of 150 gives 100; if the next pass finds
        // 30 too much, the total becomes 70 and -30 is applied.
        const float total = std::clamp(impulse - nextVelocity.dot(direction) / response, least, most);
        body.applyImpulse(direction * (total - impulse), arm);
        impulse = total;
    }
};

// The ray may start within the car's own colliders, so hits on its own body are passed over, as
// are layers that the wheel's layer does not meet.
std::optional<RaycastHit> FindGround(const Ray& ray, float reach, const Rigidbody& own, Layer layer) {
    for (const RaycastHit& hit : Physics::RaycastAll(ray, reach, LayerMask::All(), Triggers::Ignore))
        if (hit.collider->AttachedRigidbody().Get() != &own &&
            Subsystem<PhysicsWorld>().LayersMeet(layer, hit.collider->Owner().GetLayer()))
            return hit;
    return {};
}

} // namespace

void WheelCollider::Describe(Type<WheelCollider>& type) {
    type.Base<Component>()
        .Field("radius", &WheelCollider::radius)
        .Field("suspensionDistance", &WheelCollider::suspensionDistance)
        .Field("spring", &WheelCollider::spring)
        .Field("damper", &WheelCollider::damper)
        .Field("forwardStiffness", &WheelCollider::forwardStiffness)
        .Field("sidewaysStiffness", &WheelCollider::sidewaysStiffness)
        .Field("brakeTorque", &WheelCollider::brakeTorque)
        .Check([](const WheelCollider& wheel) {
            if (wheel.radius <= 0)
                throw Error("A wheel's radius must be greater than zero");
        });
}

void WheelCollider::OnEnable() {
    const Ref<Rigidbody> body = Owner().GetComponentInParent<Rigidbody>();
    if (!body)
        throw Error("A wheel needs a Rigidbody above it");
    // Until the first simulated step, the wheel is drawn halfway down.
    _extension = suspensionDistance / 2;
    body->_proxy->wheels.emplace_back(this);
}

void WheelCollider::OnDisable() {
    if (const Ref<Rigidbody> body = Owner().GetComponentInParent<Rigidbody>())
        std::erase(body->_proxy->wheels, Ref(this));
}

WheelCollider::Pose WheelCollider::WorldPose() const {
    return {Owner().Position() - Owner().Up() * _extension, Owner().Rotation() * FromEuler({_roll, _steerAngle, 0})};
}

void WheelCollider::Simulate(BodyProxy& proxy, const RefList<WheelCollider>& wheels) {
    constexpr float Step = Time::FixedStep;
    btRigidBody& body = proxy.body;
    const auto isDriven = [](const Ref<WheelCollider>& wheel) {
        // Only a motor stronger than the brake wakes a sleeping car: a torque of 200 against a
        // brake of 300 leaves it asleep.
        return std::abs(wheel->_motorTorque) > wheel->brakeTorque;
    };
    if (std::ranges::any_of(wheels, isDriven))
        body.activate();
    if (!body.isActive())
        return;

    const SceneObject& chassis = proxy.rigidbody.Owner();
    const btTransform pose = proxy.Pose();
    const btVector3 up = pose.getBasis().getColumn(1);
    std::vector<Grip> springs, grips;
    for (const Ref<WheelCollider>& wheel : wheels) {
        // The object is drawn behind the simulated pose, so only the wheel's offset is taken from
        // the scene and then carried over to that pose.
        const btVector3 mount =
            pose(ToBullet(chassis.InverseTransformDirection(wheel->Owner().Position() - chassis.Position())));
        const auto ground = FindGround({FromBullet(mount), FromBullet(-up)}, wheel->suspensionDistance + wheel->radius,
                                       proxy.rigidbody, wheel->Owner().GetLayer());
        wheel->_isGrounded = ground.has_value();
        // With a radius of 0.3 and a suspension distance of 0.2, ground at 0.4 leaves the wheel
        // hanging 0.1 down and the spring compressed by 0.1.
        wheel->_extension = ground ? std::max(0.0f, ground->distance - wheel->radius) : wheel->suspensionDistance;
        if (!ground)
            continue;

        const btVector3 normal = ToBullet(ground->normal);
        const btVector3 arm = ToBullet(ground->point) - body.getCenterOfMassPosition();
        const btVector3 velocity = body.getVelocityInLocalPoint(arm);
        const float compression = wheel->suspensionDistance + wheel->radius - ground->distance;
        // At a spring of 30000, a compression of 0.1 gives 3000 N at rest. The floor of zero keeps
        // the damper from pulling a rising car down.
        const float load = std::max(0.0f, wheel->spring * compression - wheel->damper * velocity.dot(normal)) * Step;
        springs.push_back({.arm = arm, .direction = normal, .impulse = load});

        const btVector3 axle = pose.getBasis() * ToBullet(AngleAxis(wheel->_steerAngle, Axis::Up) * Axis::Right);
        // Right cross up is +Z, so this points ahead within the plane of the ground.
        const btVector3 forward = axle.cross(normal).safeNormalize();
        // With the centre of mass 0.5 above the contact, the height of the arm shrinks from -0.5
        // to -0.15.
        const btVector3 gripArm = arm - up * (arm.dot(up) * (1 - Leverage));
        const float side = wheel->sidewaysStiffness * load;
        const float traction = wheel->forwardStiffness * load;
        const float drive = wheel->_motorTorque / wheel->radius * Step;
        const float brake = std::abs(wheel->brakeTorque) / wheel->radius * Step;
        grips.push_back({gripArm, normal.cross(forward), -side, side});
        // With neither motor nor brake both limits are zero and the wheel rolls freely. A brake
        // alone opens a range around zero, while a motor alone makes both limits equal, which is a
        // fixed push. Traction caps them all.
        grips.push_back({gripArm, forward, std::clamp(drive - brake, -traction, traction),
                         std::clamp(drive + brake, -traction, traction)});
        // Follows from the distance covered: 1 m at a radius of 0.3 is 3.33 radians, or about 191
        // degrees.
        wheel->_roll = Repeat(wheel->_roll + velocity.dot(forward) / wheel->radius * Step * RadToDeg, 360);
    }

    // Only now, so that every spring has seen the same motion.
    for (const Grip& spring : springs)
        body.applyImpulse(spring.direction * spring.impulse, spring.arm);
    for (int pass = 0; pass < SolverPasses; ++pass)
        for (Grip& grip : grips)
            grip.Solve(body);
}

} // namespace Engine
