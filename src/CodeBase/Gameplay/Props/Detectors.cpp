/*
 * Trigger volumes turn physics contacts into events, and graph nodes turn those events into entry
 * points for flow graphs. One detector accepts whatever collider enters, while the other filters
 * by tag, speed and direction. Each node resolves its detector in the scene when it is initialised
 * and reports on that detector's event.
 */
#include "CodeBase/Flow/Graph/Nodes.h"
#include "CodeBase/Gameplay/Props/Props.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Scene/DesignerEvent.h"

namespace CodeBase::Gameplay {
namespace {

/// Tells of every collider that enters its trigger: the layers decide which can.
class NpcDetector : public Component, public virtual ITriggerListener {
public:
    static void Describe(Type<NpcDetector>& type) {
        type.Base<Component>().Field("onNpcDetected", &NpcDetector::onNpcDetected);
    }

    Event<> OnNpcDetected;

private:
    void OnTriggerEnter(Collider&) override {
        // Code and graph listeners hear of it before the handlers set in the scene.
        OnNpcDetected();
        onNpcDetected();
    }

    DesignerEvent onNpcDetected;
};

/// Tells of a projectile that flies into the side that it faces.
class ProjectileDetector : public Component, public virtual ITriggerListener {
public:
    static void Describe(Type<ProjectileDetector>& type) {
        type.Base<Component>()
            .Field("localDirection", &ProjectileDetector::localDirection)
            .Field("maxAngle", &ProjectileDetector::maxAngle)
            .Field("projectileTag", &ProjectileDetector::projectileTag);
    }

    Event<ProjectileDetector&> OnDetected;

private:
    static constexpr float SlowestSpeed = 0.01f;

    void OnTriggerEnter(Collider& other) override {
        const Ref<Rigidbody> body = other.AttachedRigidbody();
        // A body that hardly moves has no usable flight direction, so it is dropped before the
        // angle is taken. The null test must come before the velocity is read.
        if (other.Owner().Tag() != projectileTag || !body || glm::length(body->Velocity()) < SlowestSpeed)
            return;
        // The velocity is reversed to point back to where the projectile came from. A head-on hit
        // gives 0 degrees and one from behind 180; with the default limit, 30 still counts and 45
        // does not. TransformDirection makes the detecting side turn with the object.
        if (Angle(-body->Velocity(), Owner().TransformDirection(Normalized(localDirection))) <= maxAngle)
            OnDetected(*this);
    }

    Vec3 localDirection = Axis::Forward;
    float maxAngle = 30;
    std::string projectileTag = "Projectile";
};

struct OnNpcEnter : Flow::EntryNode, Flow::ExposedReferenceNode<NpcDetector> {
    void OnInit() override {
        ExposedReferenceNode::OnInit();
        ReportOn(ResolvedReference()->OnNpcDetected);
    }
};

struct OnProjectileDetected : Flow::EntryNode, Flow::ExposedReferenceNode<ProjectileDetector> {
    void OnInit() override {
        ExposedReferenceNode::OnInit();
        ReportOn(ResolvedReference()->OnDetected);
    }
};

} // namespace

void RegisterDetectors(Runtime& runtime) {
    runtime.Types().Add<NpcDetector, ProjectileDetector, OnNpcEnter, OnProjectileDetected>();
}

} // namespace CodeBase::Gameplay
