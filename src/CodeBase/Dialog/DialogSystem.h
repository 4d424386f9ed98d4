#pragma once

#include "CodeBase/Dialog/DialogView.h"
#include "CodeBase/Flow/Graph/IGraphContext.h"
#include "CodeBase/Flow/LifeCycle.h"
#include "CodeBase/Flow/StateMachine.h"
#include "CodeBase/Input/Listeners.h"
#include "CodeBase/Player/PlayerInterfaces.h"
#include "CodeBase/Utility/Installers.h"

namespace CodeBase::Dialog {

/// Shows the phrase nodes of a graph one by one.
class DialogSystem : public Flow::Constructed, public virtual Flow::IGraphContext, public virtual Flow::IFlowSystem {
public:
    DialogSystem(DialogViewProxy& dialogViewProxy, Player::IPlayerMessageSource& playerMessageSource)
        : _dialogViewProxy(dialogViewProxy), _playerMessageSource(playerMessageSource) {}

    void Construct() override;
    Task<> Show(Ref<IDialogNode> node);
    void TryShowNextPhrase(IDialogNode& node, int index);
    void ForceEnd() { _dialogViewProxy.View().Hide(); }

    /// True for each phrase that is shown, false after the last.
    Event<bool> OnChangeDialogueState;

private:
    DialogViewProxy& _dialogViewProxy;
    Player::IPlayerMessageSource& _playerMessageSource;
};

/// Holds the game still while a dialog lasts. The pause action leaves it, and the rest of the dialog is not said.
class DialogState : public Input::PauseActionsListener, public virtual Flow::IState {
public:
    explicit DialogState(DialogSystem& dialogSystem) : _dialogSystem(dialogSystem) {}

    void Init(Flow::IStateMachine& stateMachine) override;
    Task<> Enter() override { return {}; }
    Task<> Exit() override;
    void Dispose() override { _dialogSystem.OnChangeDialogueState.Unsubscribe(this); }

    void ChangeState(bool talking);
    bool IsInState() const { return _stateMachine && _stateMachine->CurrentState().As<DialogState>(); }

private:
    void OnPause() override;

    DialogSystem& _dialogSystem;
    Ref<Flow::IStateMachine> _stateMachine;
};

class DialogInstaller : public virtual Utility::IInstaller {
public:
    void Register(ContainerBuilder& builder) override;
};

void RegisterDialog(Runtime& runtime);

} // namespace CodeBase::Dialog
