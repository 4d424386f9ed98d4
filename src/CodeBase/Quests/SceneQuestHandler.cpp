/*
 * Links the quest system's events to the markers of one level. The constructor subscribes,
 * Construct gathers the markers already registered, and item events add or remove those that spawn
 * later. Two states reach a marker separately: whether its quest is hinted, and whether quests are
 * shown at all.
 */
#include "CodeBase/Quests/SceneQuestHandler.h"

namespace CodeBase::Quests {

SceneQuestHandler::SceneQuestHandler(Flow::ComponentsRegistry& registry, QuestSystem& quests,
                                     Inventory::IInventorySystem& inventory)
    : _componentsRegistry(registry), _questSystem(quests) {
    inventory.OnItemSpawned.Subscribe(this, &SceneQuestHandler::RegisterMarker);
    inventory.OnItemDespawned.Subscribe(this, &SceneQuestHandler::UnregisterMarker);
    quests.OnChangeMarkers.Subscribe(this, &SceneQuestHandler::SetActiveQuestMarkers);
    quests.OnChangeActive.Subscribe(this, &SceneQuestHandler::ShowMarkers);
}

void SceneQuestHandler::Construct() {
    std::ranges::copy(_componentsRegistry.Get<QuestMarker>(), std::back_inserter(_markers));
    ShowMarkers(_questSystem.IsActive());
    // Comes last because it may raise OnChangeMarkers at once for a hint in this level, and that
    // event reaches only markers already in the list.
    _questSystem.OnSceneReady();
}

void SceneQuestHandler::RegisterMarker(Inventory::Item& item) {
    for (const auto& marker : item.Owner().GetComponentsInChildren<QuestMarker>()) {
        // A marker spawned while quests are put away must start hidden, as it missed the event
        // that hid the others.
        marker->Show(_questSystem.IsActive());
        _markers.push_back(marker);
    }
}

void SceneQuestHandler::UnregisterMarker(Inventory::Item& item) {
    for (const auto& marker : item.Owner().GetComponentsInChildren<QuestMarker>())
        std::erase(_markers, marker);
}

void SceneQuestHandler::SetActiveQuestMarkers(const std::string& questID, bool active) {
    // Goes through the whole list, since several markers may carry the same quest ID.
    for (const auto& marker : _markers)
        if (marker && marker->QuestID() == questID)
            marker->Activate(active);
}

void SceneQuestHandler::ShowMarkers(bool shown) {
    for (const auto& marker : _markers)
        if (marker)
            marker->Show(shown);
}

} // namespace CodeBase::Quests
