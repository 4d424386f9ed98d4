#pragma once

#include "CodeBase/Utility/Common.h"
#include "Engine/Animation/Animator.h"

namespace CodeBase::IKToolkit {

/// Plants a humanoid's feet on the ground under them.
class FootIK : public Component {
public:
    static void Describe(Type<FootIK>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Plant(IKTarget& foot) const;

    LayerMask groundMask;
    float raycastDistance = 1.5f;
    float footOffset = 0.05f;
    Ref<Animator> animator; ///< Left out, it is the object's own.
};

} // namespace CodeBase::IKToolkit
