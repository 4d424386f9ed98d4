/*
 * Switches a spot light and mirrors its cone into the global shader values. While the light is
 * enabled the cone is rewritten each late update; when it is switched off or the behaviour is
 * disabled, ResetCone overwrites the cone, which would otherwise stay as last written.
 */
#include "CodeBase/Inventory/Selectable/Flashlight.h"

#include "Engine/Rendering/Material.h"

namespace CodeBase::Inventory {

void FlashlightUseBehaviour::Describe(Type<FlashlightUseBehaviour>& type) {
    type.Base<ItemUseBehaviour>()
        .Field("lightSource", &FlashlightUseBehaviour::lightSource)
        .Field("falloffFactor", &FlashlightUseBehaviour::falloffFactor)
        .Field("switchClip", &FlashlightUseBehaviour::switchClip);
}

void FlashlightUseBehaviour::OnUse() {
    if (!lightSource)
        return;
    lightSource->SetEnabled(!lightSource->IsEnabled());
    // The state is read back after the switch, so a light just turned on has its cone written
    // without waiting for the late update.
    lightSource->IsEnabled() ? WriteCone() : ResetCone();
    Click();
}

void FlashlightUseBehaviour::Click() const {
    // The search starts at the parent, which skips a source on the torch itself; a torch without a
    // parent makes no sound.
    const Ref<AudioSource> holder = Owner().Parent() ? Owner().Parent()->GetComponentInParent<AudioSource>() : nullptr;
    if (holder && switchClip)
        holder->PlayOneShot(switchClip);
}

void FlashlightUseBehaviour::OnLateUpdate() {
    if (lightSource && lightSource->IsEnabled())
        WriteCone();
}

void FlashlightUseBehaviour::WriteCone() const {
    ShaderValues& values = GlobalShaderValues();
    values.SetVector(ShaderProperty::SpotPosition, Vec4(lightSource->Owner().Position(), 0));
    values.SetVector(ShaderProperty::SpotDirection, Vec4(Normalized(lightSource->Owner().Forward()), 0));
    values.SetFloat(ShaderProperty::SpotRange, lightSource->range);
    values.SetFloat(ShaderProperty::SpotAngle, lightSource->spotAngle);
    // A range of 10 with the default factor of 0.2 gives a falloff of 2.
    values.SetFloat(ShaderProperty::Falloff, lightSource->range * falloffFactor);
}

// Reads no light, so it also works for a torch without one. The direction stays a unit vector, and
// range and angle end just above zero.
void FlashlightUseBehaviour::ResetCone() {
    ShaderValues& values = GlobalShaderValues();
    values.SetVector(ShaderProperty::SpotPosition, Vec4(0));
    values.SetVector(ShaderProperty::SpotDirection, Vec4(-Axis::Up, 0));
    values.SetFloat(ShaderProperty::SpotRange, 0.01f);
    values.SetFloat(ShaderProperty::SpotAngle, 0.01f);
    values.SetFloat(ShaderProperty::Falloff, 0);
}

} // namespace CodeBase::Inventory
