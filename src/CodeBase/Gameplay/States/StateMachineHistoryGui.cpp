/*
 * Draws the state machine's stack as a debug box, rebuilt from its history on each late update. A
 * button in the cheat menu calls ToggleView, which decides whether Lines returns anything to draw.
 */
#include "CodeBase/Gameplay/States/StateMachineHistoryGui.h"

#include "CodeBase/CheatMenu/CheatService.h"
#include "Engine/Assets/AssetStore.h"
#include "Engine/UI/Widgets.h"

namespace CodeBase::Gameplay {

SceneObject& StateMachineHistoryGui::Command::CreateUI(SceneObject& container) {
    SceneObject& row = Instantiate(*Subsystem<AssetStore>().Load<SceneObject>("StateHistoryRow"), &container);
    row.GetComponent<Button>()->OnClick.Subscribe(action);
    return row;
}

void StateMachineHistoryGui::Init(StackStateMachine& stateMachine) {
    _stateMachine = stateMachine;
    _command.action = {this, &StateMachineHistoryGui::ToggleView};
    CheatMenu::CheatService::Instance()->AddCommand(_command);
}

// The number is the size of the list before the line is added, so the bottom state is 00 and a
// stack of three ends at 02.
std::vector<DebugOverlay::Line> StateMachineHistoryGui::Lines() const {
    std::vector<DebugOverlay::Line> lines;
    if (!_show || !_stateMachine)
        return lines;
    for (const Ref<Flow::IState>& entry : _stateMachine->History()) {
        const Flow::IState& state = *entry;
        lines.push_back({fmt::format("{:02}: {}", lines.size(), ShortNameOf(typeid(state)))});
    }
    // The last line is the top of the stack and turns green. The history is empty once the machine
    // is disposed, and then no box is drawn.
    if (!lines.empty())
        lines.back().color = {0, 1, 0};
    return lines;
}

void StateMachineHistoryGui::OnLateUpdate() {
    if (const auto lines = Lines(); !lines.empty())
        Subsystem<DebugOverlay>().Box("State History (bottom → top)", {10, 10}, lines);
}

} // namespace CodeBase::Gameplay
