/*
 * Exposes the hook game's scene settings and moves its hook within the sideways limits. The
 * control system reads the speeds and depth from here and sends each hook movement through
 * PlaceHook.
 */
#include "CodeBase/GameplayFeatures/Fishing/FishingComponent.h"

namespace CodeBase::GameplayFeatures {

void FishingComponent::Describe(Type<FishingComponent>& type) {
    type.Base<Component>()
        .Field("hook", &FishingComponent::hook)
        .Field("detector", &FishingComponent::detector)
        .Field("moveSpeed", &FishingComponent::moveSpeed)
        .Field("dropSpeed", &FishingComponent::dropSpeed)
        .Field("maxDepth", &FishingComponent::maxDepth)
        .Field("xLimits", &FishingComponent::xLimits)
        .Field("zLimits", &FishingComponent::zLimits)
        .Field("requiredTargets", &FishingComponent::requiredTargets)
        .Field("dropEvent", &FishingComponent::dropEvent)
        .Field("catchEvent", &FishingComponent::catchEvent)
        .Field("reelEvent", &FishingComponent::reelEvent)
        .Method("Completed", &FishingComponent::Completed);
}

// Only x and z are limited; y passes through, so the caller must bound the depth. With xLimits of
// (-1, 1), an x of 1.3 becomes 1.
void FishingComponent::PlaceHook(Vec3 localPosition) {
    hook->SetLocalPosition({glm::clamp(localPosition.x, xLimits.x, xLimits.y), localPosition.y,
                            glm::clamp(localPosition.z, zLimits.x, zLimits.y)});
}

} // namespace CodeBase::GameplayFeatures
