/*
 * Connects every group of listeners to its action map in the constructor, and enables the input
 * when all are in place.
 */
#include "CodeBase/Input/InputSystem.h"

namespace CodeBase::Input {
namespace {

template <class Actions, class Listener>
void Attach(Actions& actions, const RefList<Listener>& listeners) {
    for (const Ref<Listener>& listener : listeners)
        actions.AddCallbacks(listener);
}

} // namespace

InputSystem::InputSystem(const RefList<PlayerActionsListener>& player,
                         const RefList<InteractionActionsListener>& interaction,
                         const RefList<InventoryActionsListener>& inventory, const RefList<LookActionsListener>& look,
                         const RefList<NumberActionsListener>& numbers, const RefList<PauseActionsListener>& pause,
                         const RefList<GameplayActionsListener>& gameplay, const RefList<PointerListener>& pointer) {
    // Comes before the callbacks are attached, so that a player listener already has its move
    // action when the first one arrives.
    for (const auto& listener : player)
        listener->Init(_input.Player());
    Attach(_input.Player(), player);
    Attach(_input.Interaction(), interaction);
    Attach(_input.Inventory(), inventory);
    Attach(_input.PlayerLook(), look);
    Attach(_input.Numbers(), numbers);
    Attach(_input.Pause(), pause);
    Attach(_input.Gameplay(), gameplay);
    Attach(_input.Pointer(), pointer);
    // Must stay last: an action that fired earlier would reach only some of the listeners.
    _input.Enable();
}

} // namespace CodeBase::Input
