#pragma once

#include "CodeBase/Flow/Graph/IGraphContext.h"
#include "CodeBase/Player/PlayerInterfaces.h"
#include "CodeBase/Utility/Installers.h"
#include "Engine/Cinematics/Spline.h"
#include "Engine/Cinematics/VirtualCamera.h"

namespace CodeBase::Parkour {

class ParkourSystem;

/// A vault or a climb: carries the player along a spline, seen through a camera of its own.
class ParkourComponent : public Component {
public:
    static void Describe(Type<ParkourComponent>& type);

    bool IsMoving() const { return !_move.IsDone(); }
    void StartParkour(ParkourSystem& system, Player::IPlayerHandler& player);
    /// Ends the move, and gives the view back a moment later.
    void StopParkour();

private:
    Task<> Move(Ref<ParkourSystem> system, Ref<Player::IPlayerHandler> player);
    Task<> ReturnView();

    Ref<VirtualCamera> virtualCamera;
    Ref<SplineDolly> dolly;
    Ref<Spline> spline;
    float parkourTime = 0.4f;

    Task<> _move;
    Task<> _returningView;
};

class ParkourSystem : public virtual Flow::IFlowSystem, public virtual Flow::IGraphContext {
public:
    explicit ParkourSystem(Player::IPlayerHandler& playerHandler) : _playerHandler(playerHandler) {}

    /// True when a move starts, false when it ends.
    Event<bool> OnChangeState;

    /// Ignored during another move.
    void StartParkour(ParkourComponent& component);
    void EndParkour();

private:
    Player::IPlayerHandler& _playerHandler;
    Ref<ParkourComponent> _parkourComponent;
};

class ParkourInstaller : public virtual Utility::IInstaller {
public:
    void Register(ContainerBuilder& builder) override;
};

} // namespace CodeBase::Parkour
