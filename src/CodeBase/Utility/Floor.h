#pragma once

#include "CodeBase/Utility/Common.h"
#include "Engine/Physics/Collider.h"

#include <cstdint>

namespace CodeBase::Utility {

enum class FloorType : std::uint8_t { Default, Wood, Stone };

/// Says what the collider on its object sounds like underfoot.
class FloorHandler : public Component {
public:
    static void Describe(Type<FloorHandler>& type);

    FloorType GetFloorType() const { return floorType; }

private:
    FloorType floorType = FloorType::Default;
};

/// Looks one metre down from its object every frame, paused or not, and reports the kind of floor there.
class FloorDetector : public Component {
public:
    static void Describe(Type<FloorDetector>& type);

    FloorType GetFloorType() const { return _floorType; }

private:
    void OnUpdate() override;

    LayerMask mask;

    Ref<Collider> _currentFloor;
    FloorType _floorType = FloorType::Default;
};

} // namespace CodeBase::Utility
