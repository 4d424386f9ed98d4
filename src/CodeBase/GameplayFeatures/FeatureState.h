#pragma once

#include "CodeBase/Flow/StateMachine.h"
#include "CodeBase/Flow/UpdateSystem.h"
#include "CodeBase/GameplayFeatures/FeatureService.h"
#include "CodeBase/GameplayFeatures/FeatureView.h"
#include "CodeBase/Input/CursorProvider.h"
#include "CodeBase/Player/PlayerInterfaces.h"

namespace CodeBase::GameplayFeatures {

/// The state in which one mini-game has the cursor and the screen.
class FeatureState : public virtual Flow::IState {
public:
    FeatureState(Flow::IUpdateSystem& updateSystem, Input::ICursorProvider& cursor, FeatureViewProxy& view,
                 FeatureService& service, Player::ILockedCursorRaycaster& raycaster)
        : _updateSystem(updateSystem), _cursor(cursor), _view(view), _service(service), _raycaster(raycaster) {}

    void Init(Flow::IStateMachine& stateMachine) override;
    Task<> Enter() override;
    Task<> Exit() override;
    void Dispose() override { _service.OnChangeState.Unsubscribe(this); }

private:
    void ChangeState(bool state) { state ? _stateMachine->Enter<FeatureState>() : _stateMachine->Exit<FeatureState>(); }
    /// Shows the cursor and the panel once the view has come to the mini-game.
    Task<> Invite();

    Flow::IUpdateSystem& _updateSystem;
    Input::ICursorProvider& _cursor;
    FeatureViewProxy& _view;
    FeatureService& _service;
    Player::ILockedCursorRaycaster& _raycaster;
    Ref<Flow::IStateMachine> _stateMachine;
    Task<> _invitation;
};

} // namespace CodeBase::GameplayFeatures
