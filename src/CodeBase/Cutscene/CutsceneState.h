/*
 * Switches the game into and out of cutscene mode when the cutscene system says so. `Init`
 * connects `ChangeState` to the system's event and `SkipCutscene` to the HUD's; `ChangeState` then
 * asks the state machine for `Enter` or `Exit`. `Dispose` undoes both subscriptions.
 */
#pragma once

#include "CodeBase/Ai/NpcHandler.h"
#include "CodeBase/Cutscene/CutsceneHud.h"
#include "CodeBase/Cutscene/CutsceneSystem.h"
#include "CodeBase/Flow/Graph/SceneFlowGraphSystem.h"
#include "CodeBase/Flow/StateMachine.h"
#include "CodeBase/Input/CursorProvider.h"
#include "CodeBase/Messages/MessageSystem.h"

namespace CodeBase::Cutscene {

/// The NPCs stand still, the graphs run on, and the state machine takes no other request.
class CutsceneState : public virtual Flow::IState {
public:
    CutsceneState(Flow::ISceneFlowGraphSystem& flowSystem, CutsceneSystem& cutsceneSystem, CutsceneHud& cutsceneHud,
                  Input::ICursorProvider& cursorProvider, Ai::NpcHandler& npcHandler,
                  Messages::IMessageSystem& messages)
        : _flowSystem(flowSystem), _cutsceneSystem(cutsceneSystem), _cutsceneHud(cutsceneHud),
          _cursorProvider(cursorProvider), _npcHandler(npcHandler), _messages(messages) {}

    void Init(Flow::IStateMachine& stateMachine) override;
    Task<> Enter() override;
    Task<> Exit() override;
    void Dispose() override;

    // `Enter` ends by deactivating the state machine, so on false this reactivates it first; the
    // exit request would otherwise not be taken.
    void ChangeState(bool playing);
    // Does not leave the state itself: that follows when the stopped cutscene makes the system
    // raise false.
    void SkipCutscene() { _cutsceneSystem.Skip(); }

private:
    Flow::ISceneFlowGraphSystem& _flowSystem;
    CutsceneSystem& _cutsceneSystem;
    Ref<CutsceneHud> _cutsceneHud;
    Input::ICursorProvider& _cursorProvider;
    Ai::NpcHandler& _npcHandler;
    Messages::IMessageSystem& _messages;
    Ref<Flow::IStateMachine> _stateMachine;
};

} // namespace CodeBase::Cutscene
