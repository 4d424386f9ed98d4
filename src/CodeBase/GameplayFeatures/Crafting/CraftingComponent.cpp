/*
 * Passes pointer positions on to the one part being dragged. Parts announce presses and releases
 * through events, and the bench answers by calling back into the part. It must be active before a
 * drag can start.
 */
#include "CodeBase/GameplayFeatures/Crafting/CraftingComponent.h"

namespace CodeBase::GameplayFeatures {

void CraftingComponent::Describe(Type<CraftingComponent>& type) {
    type.Base<Component>()
        .Field("handler", &CraftingComponent::handler)
        .Field("craftingParts", &CraftingComponent::craftingParts)
        .Field("draggingHeight", &CraftingComponent::draggingHeight)
        .Field("planeTarget", &CraftingComponent::planeTarget)
        .Field("planeNormal", &CraftingComponent::planeNormal);
}

void CraftingComponent::OnCreate() {
    // Worked out once, so the point does not follow a bench that moves later, whereas PlaneNormal
    // is computed on each call.
    _planePoint = Owner().Position() + PlaneNormal() * draggingHeight;
    for (const auto& part : craftingParts) {
        part->OnStarted.Subscribe(this, &CraftingComponent::StartDragging);
        part->OnEnded.Subscribe(this, &CraftingComponent::EndDragging);
    }
}

// The planeNormal field is returned at its own length, which scales the height above: (0, 2, 0)
// with 0.1 lifts the plane by 0.2.
Vec3 CraftingComponent::PlaneNormal() const {
    return planeTarget ? Normalized(planeTarget->Position() - Owner().Position()) : planeNormal;
}

// Without the first test an empty bench would count as crafted, since all_of is true for an empty
// list.
bool CraftingComponent::IsCrafted() const {
    return !craftingParts.empty() && std::ranges::all_of(craftingParts, &CraftingPartBase::IsCrafted);
}

void CraftingComponent::SetActive(bool active) {
    // A part that has already snapped into place is no longer active, so cancelling it only hides
    // its markers.
    if (!active && _craftingPart)
        std::exchange(_craftingPart, nullptr)->CancelCrafting();
    _isActive = active;
    if (handler)
        handler->SetRunning(active);
}

void CraftingComponent::StartDragging(CraftingPartBase& part) {
    if (!_isActive || _craftingPart)
        return;
    _craftingPart = part;
    _partOffset.reset();
    part.StartCrafting();
}

// The first call of a drag only records the offset, so the part does not jump to the pointer. With
// the part at x = 2.3 and the pointer at 2.0 it is 0.3, and a pointer at 2.5 then puts the part at
// 2.8.
void CraftingComponent::SetPosition(Vec3 position) {
    if (!_craftingPart)
        return;
    if (_partOffset)
        _craftingPart->UpdatePosition(position + *_partOffset);
    else
        _partOffset = _craftingPart->Owner().Position() - position;
}

// Both the part's release event and CraftingSystem::Tick lead here; whichever comes second finds
// no part and does nothing.
void CraftingComponent::EndDragging() {
    if (_craftingPart)
        std::exchange(_craftingPart, nullptr)->EndCrafting();
}

void CraftingComponent::Complete() {
    SetActive(false);
    OnCrafted(*this);
}

} // namespace CodeBase::GameplayFeatures
