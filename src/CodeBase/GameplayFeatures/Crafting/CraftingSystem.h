#pragma once

#include "CodeBase/Flow/Graph/IGraphContext.h"
#include "CodeBase/Flow/LifeCycle.h"
#include "CodeBase/GameplayFeatures/Crafting/CraftingComponent.h"
#include "CodeBase/Input/Listeners.h"
#include "CodeBase/Player/PlayerInterfaces.h"

namespace CodeBase::GameplayFeatures {

/// Runs one bench at a time.
class CraftingSystem : public Input::PointerListener,
                       public virtual Flow::ITick,
                       public virtual Flow::IGraphContext,
                       public virtual Flow::IFlowSystem {
public:
    explicit CraftingSystem(Player::IMainCamera& mainCamera) : _mainCamera(mainCamera) {}

    Event<CraftingComponent&> OnCrafted;

    /// Ignored while a bench runs.
    void Start(CraftingComponent& bench);
    void End();
    void Tick(float deltaTime) override;

    /// `planePoint` itself when the ray through the screen point misses the plane.
    Vec3 ScreenToWorldOnPlane(Vec2 screenPoint, Vec3 planePoint, Vec3 planeNormal) const;

private:
    Player::IMainCamera& _mainCamera;
    Ref<CraftingComponent> _bench;
    bool _wasHeld = false;
};

void RegisterCrafting(Runtime& runtime);

} // namespace CodeBase::GameplayFeatures
