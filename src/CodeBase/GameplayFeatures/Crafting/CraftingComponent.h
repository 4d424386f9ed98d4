#pragma once

#include "CodeBase/GameplayFeatures/Crafting/CraftingHandlers.h"

namespace CodeBase::GameplayFeatures {

/// A bench, whose parts are dragged over an invisible plane above it, one at a time.
class CraftingComponent : public Component {
public:
    static void Describe(Type<CraftingComponent>& type);

    Event<CraftingComponent&> OnCrafted;

    Vec3 PlaneNormal() const;
    Vec3 PlanePoint() const { return _planePoint; }
    bool IsCrafted() const;

    /// Switching it off puts a dragged part back.
    void SetActive(bool active);
    /// Takes the point of the plane that is under the pointer.
    void SetPosition(Vec3 position);
    void EndDragging();
    void Complete();

private:
    void OnCreate() override;
    void StartDragging(CraftingPartBase& part);

    Ref<BaseHandler> handler;
    RefList<CraftingPartBase> craftingParts;
    float draggingHeight = 0.1f;
    Ref<SceneObject> planeTarget; ///< The plane faces it, if it is set.
    Vec3 planeNormal = Axis::Up;

    Vec3 _planePoint;
    bool _isActive = false;
    Ref<CraftingPartBase> _craftingPart;
    std::optional<Vec3> _partOffset;
};

} // namespace CodeBase::GameplayFeatures
