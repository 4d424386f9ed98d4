/*
 * Holds two sandbox components and their registration. One moves a figure by its animation while a
 * navigation agent supplies the route and the height; the other shows with a line whether a player
 * is in sight and how the agent would walk there. Both depend on references set in their fields
 * and use them without a null check.
 */
#include "CodeBase/Ai/NpcAnimator.h"
#include "CodeBase/Ai/Register.h"
#include "CodeBase/Ai/Senses/PlayerDetector.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Rendering/Effects.h"

// Components for trying things out in the sandbox. No level uses them.

namespace CodeBase::Ai {
namespace {

/// Walks a figure to a destination, to try out a locomotion controller.
class AnimTest : public Component {
public:
    static void Describe(Type<AnimTest>& type) {
        type.Base<Component>()
            .Field("animator", &AnimTest::animator)
            .Field("agent", &AnimTest::agent)
            .Field("destination", &AnimTest::destination)
            .Method("SetDestination", &AnimTest::SetDestination);
    }

    void SetDestination() { agent->SetDestination(destination->Position()); }

private:
    void OnCreate() override {
        // The agent must not move the object itself, or it would compete with the animation's own
        // movement applied below.
        agent->SetUpdatePosition(false);
        animator->OnAnimatorMove.Subscribe(this, [this] {
            const Vec3 root = Owner().Position() + animator->DeltaPosition();
            // The animation decides x and z, while the height comes from the agent, which keeps
            // the figure on the ground it navigates.
            Owner().SetPosition({root.x, agent->NextPosition().y, root.z});
        });
    }

    void OnUpdate() override {
        // In the figure's own axes, x is sideways and z is ahead: walking straight on at 2 gives
        // `velX` 0 and `velY` 2, whichever way the figure faces.
        const Vec3 velocity = Owner().InverseTransformDirection(agent->Velocity());
        // Height is left out of the speed, so a purely vertical motion does not count as walking.
        // The walk ends once the remaining distance is within the agent's radius.
        animator->SetBool("move",
                          std::hypot(velocity.x, velocity.z) > 0.5f && agent->RemainingDistance() > agent->Radius());
        animator->SetFloat("velX", velocity.x);
        animator->SetFloat("velY", velocity.z);
        CatchUp(Owner(), *agent);
    }

    Ref<Animator> animator;
    Ref<NavMeshAgent> agent;
    Ref<SceneObject> destination;
};

/// Draws the path to a player in sight, with a stroke upwards at its end when it is short enough for a catch.
class TestPlayerDetector : public Component {
public:
    static void Describe(Type<TestPlayerDetector>& type) {
        type.Base<Component>()
            .Field("agent", &TestPlayerDetector::agent)
            .Field("player", &TestPlayerDetector::player)
            .Field("rayOrigin", &TestPlayerDetector::rayOrigin)
            .Field("line", &TestPlayerDetector::line)
            .Field("catchDistance", &TestPlayerDetector::catchDistance);
    }

private:
    static constexpr float Range = 10;

    void OnUpdate() override {
        const Vec3 way = player->Position() - rayOrigin->Position();
        // The ray has no mask, so the first thing it meets must carry the player's tag; anything
        // else in between hides the player.
        const auto hit = Physics::Raycast({rayOrigin->Position(), Normalized(way)});
        // Stays empty when the player is out of range or hidden, which clears the line drawn in
        // the frame before.
        NavMeshPath path;
        if (glm::length(way) <= Range && hit && hit->collider->Owner().Tag() == PlayerTag) {
            path = agent->CalculatePath(player->Position());
            // With the default of 1.97, a complete path of 1.9 gets the stroke and one of 2.1 is
            // drawn plain. An incomplete path never gets it.
            if (path.IsComplete() && path.Length() <= catchDistance)
                path.corners.push_back(path.corners.back() + Axis::Up * 2.0f);
        }
        line->SetPositions(std::move(path.corners));
    }

    Ref<NavMeshAgent> agent;
    Ref<SceneObject> player;
    Ref<SceneObject> rayOrigin;
    Ref<LineRenderer> line;
    // Set separately from the distance in `PlayerDetector`, whose default is 2; changing one does
    // not change the other.
    float catchDistance = 1.97f;
};

} // namespace

// Both classes are local to this file, so they have to be registered from here.
void RegisterNpcTestBenches(Runtime& runtime) {
    runtime.Types().Add<AnimTest, TestPlayerDetector>();
}

} // namespace CodeBase::Ai
