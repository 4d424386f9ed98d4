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
    /// Taken out or put away, it clicks if it shines.
    void OnEquip() override { ClickIfLit(); }
    void OnUnequip() override { ClickIfLit(); }
    /// Taken out, with its light on.
    bool IsLit() const { return lightSource && lightSource->IsActiveAndEnabled(); }

private:
    /// Late, so that the cone does not trail the view.
    void OnLateUpdate() override;
    /// Put away, or picked up from where it lay lit.
    void OnDisable() override { ResetCone(); }
    void WriteCone() const;
    void Click() const;
    void ClickIfLit() const {
        if (lightSource && lightSource->IsEnabled())
            Click();
    }
    static void ResetCone();

    Ref<Light> lightSource;
    float falloffFactor = 0.2f;
    /// Heard at each switch, on and off, from the holder's source: the torch's own goes quiet as it is put away.
    Ref<AudioClip> switchClip;
};

} // namespace CodeBase::Inventory
