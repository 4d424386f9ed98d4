#pragma once

#include "CodeBase/Inventory/Selectable/SelectableItem.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Rendering/Lighting.h"

namespace CodeBase::Inventory {

/// Hands its spot light to the renderer for as long as it shines.
class FlashlightUseBehaviour : public ItemUseBehaviour {
public:
    static void Describe(Type<FlashlightUseBehaviour>& type);

    /// Switches the light on or off.
    void OnUse() override;

private:
    /// Late, so that the cone does not trail the view.
    void OnLateUpdate() override;
    /// Put away, or picked up from where it lay lit.
    void OnDisable() override { ResetCone(); }
    void WriteCone() const;
    static void ResetCone();

    Ref<Light> lightSource;
    float falloffFactor = 0.2f;
    Ref<AudioSource> audioSource;
    /// Heard at each switch, on and off.
    Ref<AudioClip> switchClip;
};

} // namespace CodeBase::Inventory
