/*
 * Searches and empties the hiding places listed for an NPC.
 */
#include "CodeBase/Ai/Points/HidingPlace.h"

namespace CodeBase::Ai {

void HidingPlacesCollection::Describe(Type<HidingPlacesCollection>& type) {
    type.Base<Component>().Field("hidingPlaces", &HidingPlacesCollection::hidingPlaces);
}

Ref<HidingPlace> HidingPlacesCollection::GetOccupiedPlace() const {
    for (const auto& place : hidingPlaces)
        if (place->IsPlayerInside())
            return place;
    // Empty when the player is in none of them, which `HasOccupied` reads as false.
    return {};
}

void HidingPlacesCollection::ResetPlaces() {
    // Places that are already empty are told as well, so `SetPlayerInside(false)` must bear
    // repeating.
    for (const auto& place : hidingPlaces)
        place->ReleasePlayer();
}

} // namespace CodeBase::Ai
