#include "CodeBase/Gameplay/States/MainState.h"

#include "CodeBase/Gameplay/States/PauseState.h"
#include "CodeBase/Gameplay/Tutorial/TutorialState.h"

namespace CodeBase::Gameplay {

void PausableState::OnPause() {
    if (IsCurrent())
        Machine().Enter<PauseState>();
}

Task<> MainState::SwitchOn() {
    if (!_values.TryGetValue<bool>(TutorialKey).value_or(false)) {
        Machine().Enter<TutorialState>();
        co_return;
    }
    _controls.Start(true);
    _controls.ShowQuests();
    _boosters.Show();
    _controls.StartGraphs();
    // The click that closed a panel must not land on the world behind it.
    co_await Delay(0.5f);
    _controls.StartInteraction();
    _controls.ShowInventory();
}

Task<> MainState::Exit() {
    _entry.Cancel();
    _controls.Stop();
    _boosters.Hide();
    _controls.StopNpcs();
    return {};
}

} // namespace CodeBase::Gameplay
