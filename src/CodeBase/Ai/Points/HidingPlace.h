#pragma once

#include "CodeBase/Utility/Common.h"

namespace CodeBase::Ai {

/// Somewhere that the player can hide and an NPC can search.
class HidingPlace : public Component {
public:
    virtual bool IsPlayerInside() const = 0;
    virtual void SetPlayerInside(bool inside) = 0;
    /// Where an NPC stands to search it.
    virtual SceneObject& OpenPosition() const = 0;
    virtual Task<> Open() = 0;

    void ReleasePlayer() { SetPlayerInside(false); }
};

/// The hiding places that an NPC knows.
class HidingPlacesCollection : public Component {
public:
    static void Describe(Type<HidingPlacesCollection>& type);

    bool HasOccupied() const { return static_cast<bool>(GetOccupiedPlace()); }
    /// The first in the list with the player inside.
    Ref<HidingPlace> GetOccupiedPlace() const;
    void ResetPlaces();

private:
    RefList<HidingPlace> hidingPlaces;
};

} // namespace CodeBase::Ai
