/*
 * Owns the action table for as long as the system lives, from the constructor that wires it to the
 * Dispose that switches it off.
 */
#pragma once

#include "CodeBase/Input/Listeners.h"
#include "CodeBase/Input/PlayerInput.h"
#include "Engine/Injection/ContainerBuilder.h"

namespace CodeBase::Input {

class IInputSystem : public virtual Interface {
public:
    virtual PlayerInput& GetPlayerInput() = 0;
};

/// A scene's action table, with every listener that its scope sees attached and every map enabled.
class InputSystem : public virtual IInputSystem, public virtual IDisposable {
public:
    InputSystem(const RefList<PlayerActionsListener>& player, const RefList<InteractionActionsListener>& interaction,
                const RefList<InventoryActionsListener>& inventory, const RefList<LookActionsListener>& look,
                const RefList<NumberActionsListener>& numbers, const RefList<PauseActionsListener>& pause,
                const RefList<GameplayActionsListener>& gameplay, const RefList<PointerListener>& pointer);

    // The reference is good only during this object's lifetime.
    PlayerInput& GetPlayerInput() override { return _input; }
    // Disables the maps but detaches no listener, so the callbacks stay registered until the table
    // itself goes.
    void Dispose() override { _input.Disable(); }

private:
    PlayerInput _input;
};

} // namespace CodeBase::Input
