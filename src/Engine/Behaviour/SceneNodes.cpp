/*
 * Behaviour nodes that act on scene objects: one drives an animator parameter around its child,
 * the other turns an object step by step.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/Behaviour/FlowNodes.h"
#include "Engine/Core/Time.h"

namespace Engine {
namespace {

/// Holds a bool parameter of an animator true for as long as its child runs.
class Animate : public DecoratorNode {
public:
    static void Describe(Type<Animate>& type) {
        type.Base<DecoratorNode>().Field("animator", &Animate::animator).Field("parameter", &Animate::parameter);
    }

private:
    NodeStatus OnStart() override {
        // The port is tested again in OnEnd, because the animator may be destroyed while the child
        // runs.
        if (!*animator)
            return NodeStatus::Failure;
        animator->SetBool(parameter, true);
        // Ticks the child in the same update, after the parameter is set.
        return OnUpdate();
    }

    void OnEnd() override {
        DecoratorNode::OnEnd();
        if (*animator)
            animator->SetBool(parameter, false);
    }

    Port<Ref<Animator>> animator;
    std::string parameter;
};

/// Turns an object until it faces the way that the target does.
class Align : public BehaviourNode {
public:
    static void Describe(Type<Align>& type) {
        type.Field("object", &Align::object)
            .Field("target", &Align::target)
            .Field("angularSpeed", &Align::angularSpeed);
    }

private:
    NodeStatus OnUpdate() override {
        if (!*object || !*target)
            return NodeStatus::Failure;
        // Flattening the target's direction leaves only its heading, so the object does not tilt.
        const Quat goal = LookRotation(ProjectOnPlane(target->Forward(), Axis::Up));
        // At a speed of 360, a frame of 0.02 seconds turns by at most 7.2. The last degree is not
        // waited for.
        object->SetRotation(RotateTowards(object->Rotation(), goal, angularSpeed * Time::Delta()));
        return RunWhile(Angle(object->Rotation(), goal) > 1);
    }

    Port<Ref<SceneObject>> object;
    Port<Ref<SceneObject>> target;
    float angularSpeed = 360;
};

} // namespace

void RegisterSceneNodes(Runtime& runtime) {
    runtime.Types().Add<Animate, Align>();
    runtime.Get<VariableTypes>().AddReferences<Animator>();
}

} // namespace Engine
