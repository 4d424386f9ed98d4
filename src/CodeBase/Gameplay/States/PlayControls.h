#pragma once

#include "CodeBase/Ai/NpcHandler.h"
#include "CodeBase/Flow/Graph/SceneFlowGraphSystem.h"
#include "CodeBase/Flow/UpdateSystem.h"
#include "CodeBase/Input/CursorProvider.h"
#include "CodeBase/Input/MobileInputProxy.h"
#include "CodeBase/Interactive/InteractiveSystem.h"
#include "CodeBase/Inventory/InventorySystem.h"
#include "CodeBase/Player/PlayerInterfaces.h"
#include "CodeBase/Quests/QuestSystem.h"

namespace CodeBase::Gameplay {

/// What the states of free play switch on and off.
class PlayControls : public virtual Object {
public:
    PlayControls(Flow::IUpdateSystem& updates, Input::ICursorProvider& cursor, Input::IMobileInputProxy& mobileInput,
                 Player::ICameraLook& look, Player::IPlayerMovement& movement, Flow::ISceneFlowGraphSystem& graphs,
                 Interactive::IInteractiveSystem& interaction, Ai::NpcHandler& npcs,
                 Player::ILockedCursorRaycaster& crosshair, Inventory::IInventorySystem& inventory,
                 Quests::IQuestSystem& quests)
        : _updates(updates), _cursor(cursor), _mobileInput(mobileInput), _look(look), _movement(movement),
          _graphs(graphs), _interaction(interaction), _npcs(npcs), _crosshair(crosshair), _inventory(inventory),
          _quests(quests) {}

    /// Lets the world run and the player look around, and walk if `canWalk`.
    void Start(bool canWalk);
    /// Lets the world run alone.
    void StartWorld() { _updates.Start(); }
    /// The level's graphs; their first start fires their start entries.
    void StartGraphs() { _graphs.SetActive(true); }
    /// Lets the NPCs act and the player click things.
    void StartInteraction();
    /// The clicks alone, while the NPCs stay as they are.
    void StartClicks();
    /// Takes the controls from the player, or gives them back, while the world runs on.
    void SetPlayerActive(bool active);
    /// The panels of a player who is on the move; a closet has neither.
    void ShowQuests(bool shown = true) { _quests.SetActive(shown); }
    void ShowInventory(bool shown = true) { _inventory.SetActive(shown); }
    /// Switches all of it off, but for the crosshair and the NPCs, and frees the cursor.
    void Stop();
    void StopNpcs() { _npcs.SetActiveNpc(false); }

private:
    Flow::IUpdateSystem& _updates;
    Input::ICursorProvider& _cursor;
    Input::IMobileInputProxy& _mobileInput;
    Player::ICameraLook& _look;
    Player::IPlayerMovement& _movement;
    Flow::ISceneFlowGraphSystem& _graphs;
    Interactive::IInteractiveSystem& _interaction;
    Ai::NpcHandler& _npcs;
    Player::ILockedCursorRaycaster& _crosshair;
    Inventory::IInventorySystem& _inventory;
    Quests::IQuestSystem& _quests;
};

} // namespace CodeBase::Gameplay
