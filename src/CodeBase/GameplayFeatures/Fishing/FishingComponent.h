#pragma once

#include "CodeBase/GameplayFeatures/Fishing/HookTargets.h"
#include "Engine/Scene/DesignerEvent.h"

namespace CodeBase::GameplayFeatures {

/// The hook game in the scene: a hook that moves in its parent's space, and what has to be fished out.
class FishingComponent : public Component {
public:
    static void Describe(Type<FishingComponent>& type);

    SceneObject& Hook() const { return *hook; }
    HookDetector& Detector() const { return *detector; }
    float MoveSpeed() const { return moveSpeed; }
    float DropSpeed() const { return dropSpeed; }
    float MaxDepth() const { return maxDepth; }
    /// Puts the hook there, or as near as its limits allow.
    void PlaceHook(Vec3 localPosition);

    bool AllTargetsCollected() const { return requiredTargets.empty(); }
    void RemoveRequiredTarget(const Ref<HookTargetItem>& target) { std::erase(requiredTargets, target); }
    void Completed() { OnCompleted(*this); }

    Event<FishingComponent&> OnCompleted;
    DesignerEvent dropEvent;
    DesignerEvent catchEvent;
    /// The hook starts to wind back up, with a catch or from the bottom.
    DesignerEvent reelEvent;

private:
    Ref<SceneObject> hook;
    Ref<HookDetector> detector;
    float moveSpeed = 1.5f;
    float dropSpeed = 1;
    float maxDepth = 2;
    Vec2 xLimits;
    Vec2 zLimits;
    RefList<HookTargetItem> requiredTargets;
};

} // namespace CodeBase::GameplayFeatures
