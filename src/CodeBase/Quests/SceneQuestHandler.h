#pragma once

#include "CodeBase/Inventory/InventorySystem.h"
#include "CodeBase/Quests/QuestMarker.h"
#include "CodeBase/Quests/QuestSystem.h"

namespace CodeBase::Quests {

/// Switches a level's markers, those within its items included, as the hint asks.
class SceneQuestHandler : public Flow::Constructed {
public:
    SceneQuestHandler(Flow::ComponentsRegistry& registry, QuestSystem& quests, Inventory::IInventorySystem& inventory);

    void Construct() override;

private:
    void RegisterMarker(Inventory::Item& item);
    void UnregisterMarker(Inventory::Item& item);
    void SetActiveQuestMarkers(const std::string& questID, bool active);
    void ShowMarkers(bool shown);

    Flow::ComponentsRegistry& _componentsRegistry;
    QuestSystem& _questSystem;
    RefList<QuestMarker> _markers;
};

} // namespace CodeBase::Quests
