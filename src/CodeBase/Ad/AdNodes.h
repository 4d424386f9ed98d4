#pragma once

#include "CodeBase/Utility/Common.h"
#include "Engine/Scene/DesignerEvent.h"

namespace CodeBase::Ad {

/// What happens in the scene when the reward button has paid out.
class RewardedRequestComponent : public Component {
public:
    static void Describe(Type<RewardedRequestComponent>& type);

    void Rewarded() { onRewarded(); }

private:
    DesignerEvent onRewarded;
};

void RegisterAdNodes(Runtime& runtime);

} // namespace CodeBase::Ad
