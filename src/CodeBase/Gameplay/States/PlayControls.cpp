/*
 * Switches the systems of free play in groups, so that states need not know each of them. `Start`
 * covers looking, walking and updates; graphs, clicks and panels are switched on separately, which
 * lets `MainState` delay the clicks. `Stop` undoes these together.
 */
#include "CodeBase/Gameplay/States/PlayControls.h"

namespace CodeBase::Gameplay {

void PlayControls::Start(bool canWalk) {
    _cursor.HideCursor();
    _updates.Start();
    canWalk ? _mobileInput.Show() : _mobileInput.Hide();
    _look.SetActive(true);
    _movement.SetActive(canWalk);
}

void PlayControls::StartInteraction() {
    _crosshair.SetActiveLockedCursorRaycaster(true);
    _npcs.SetActiveNpc(true);
    _interaction.SetActive(true);
}

void PlayControls::StartClicks() {
    _crosshair.SetActiveLockedCursorRaycaster(true);
    _interaction.SetActive(true);
}

// Updates, graphs and interaction are left untouched, so only looking, walking, touch input and
// the cursor change.
void PlayControls::SetPlayerActive(bool active) {
    active ? _cursor.HideCursor() : _cursor.ShowCursor();
    _movement.SetActive(active);
    _look.SetActive(active);
    active ? _mobileInput.Show() : _mobileInput.Hide();
}

void PlayControls::Stop() {
    _cursor.ShowCursor();
    _updates.Stop();
    _quests.SetActive(false);
    _mobileInput.Hide();
    _look.SetActive(false);
    _movement.SetActive(false);
    _graphs.SetActive(false);
    _interaction.SetActive(false);
    _inventory.SetActive(false);
}

} // namespace CodeBase::Gameplay
