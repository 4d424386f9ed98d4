/*
 * Follows the parkour system's event: true enters the state, which starts the update system and
 * hides the cursor, and false leaves it, which reverses both.
 */
#include "CodeBase/Parkour/ParkourState.h"

namespace CodeBase::Parkour {

void ParkourState::Init(Flow::IStateMachine& stateMachine) {
    // Subscribed under `this`, the key that Dispose uses to unsubscribe.
    _parkourSystem.OnChangeState.Subscribe(this, [machine = Ref(&stateMachine)](bool moving) {
        return moving ? machine->Enter<ParkourState>() : machine->Exit<ParkourState>();
    });
}

Task<> ParkourState::Enter() {
    _updateSystem.Start();
    _cursor.HideCursor();
    return {};
}

Task<> ParkourState::Exit() {
    _updateSystem.Stop();
    _cursor.ShowCursor();
    return {};
}

} // namespace CodeBase::Parkour
