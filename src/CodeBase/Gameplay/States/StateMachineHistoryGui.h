#pragma once

#include "CodeBase/CheatMenu/CheatPanel.h"
#include "CodeBase/Gameplay/States/StackStateMachine.h"
#include "Engine/UI/DebugOverlay.h"

namespace CodeBase::Gameplay {

/// Lists a level's stack of states over the picture, for developers. The shipped game never creates one.
class StateMachineHistoryGui : public Component {
public:
    /// Adds its button to the cheat panel, so a cheat service must exist.
    void Init(StackStateMachine& stateMachine);
    void ToggleView() { _show = !_show; }
    /// What it shows: the states from the bottom up, or nothing while it is switched off.
    std::vector<DebugOverlay::Line> Lines() const;

private:
    struct Command : virtual CheatMenu::ICheatCommand {
        SceneObject& CreateUI(SceneObject& container) override;

        Callback<> action;
    };

    void OnLateUpdate() override;

    Ref<StackStateMachine> _stateMachine;
    Command _command;
    bool _show = false;
};

/// Puts an overlay for the machine into the active scene.
inline void SpawnHistoryDebugger(StackStateMachine& stateMachine) {
    CreateSceneObject("[StateMachine History]").AddComponent<StateMachineHistoryGui>().Init(stateMachine);
}

} // namespace CodeBase::Gameplay
