/*
 * Ties one panel to the value registry and the quests by fixed names. Start and Stop only change
 * what is on screen, so the subscriptions hold while the panel is hidden, and digits that arrive
 * then still go to the password page.
 */
#pragma once

#include "CodeBase/DataStorage/RuntimeValueRegistry.h"
#include "CodeBase/Flow/LifeCycle.h"
#include "CodeBase/GameplayFeatures/PC/PcView.h"
#include "CodeBase/Quests/QuestSystem.h"
#include "CodeBase/ResourceManagement/PanelOwner.h"

namespace CodeBase::GameplayFeatures {

/// The streamer's computer. It only sets story flags; the level's graphs act on them.
class PcSystem : public ResourceManagement::PanelOwner<PcView>,
                 public Flow::Constructed,
                 public virtual Flow::IGraphContext {
public:
    // Shared with the levels' data.
    static constexpr const char* PasswordKey = "Пароль для главной двери";
    static constexpr const char* DeliveryKey = "Кола заказана";
    static constexpr const char* DistractionKey = "Стример отвлечен на чат";
    // Names a quest, not a registry value: it goes to CompleteQuest.
    static constexpr const char* PasswordQuest = "Найти код от замка";

    PcSystem(Quests::IQuestSystem& quests, DataStorage::IRuntimeValueRegistry& values);

    Task<> LoadAsync() override;
    void Construct() override;

    void Start() { View().Show(); }
    void Stop() { View().Hide(); }

private:
    // Held by reference, so both have to outlive this system.
    Quests::IQuestSystem& _quests;
    DataStorage::IRuntimeValueRegistry& _values;
};

void RegisterPc(Runtime& runtime);

} // namespace CodeBase::GameplayFeatures
