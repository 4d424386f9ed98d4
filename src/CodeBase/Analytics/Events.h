#pragma once

#include "CodeBase/Analytics/AnalyticsService.h"

#include <chrono>
#include <string>

namespace CodeBase::Analytics {

/// "yyyy-MM-dd HH:mm:ss" in UTC.
std::string TimeText(std::chrono::system_clock::time_point time = std::chrono::system_clock::now());

/// "level_start". The time is taken when the event is made.
struct LevelStartEvent {
    const std::string LevelName;
    const std::string Time = TimeText();
};

/// "quest_completed".
struct QuestCompletedEvent {
    const std::string QuestID;
    const std::string Time = TimeText();
};

void Serialize(const LevelStartEvent& event, IAnalyticsEventWriter& writer);
void Serialize(const QuestCompletedEvent& event, IAnalyticsEventWriter& writer);

} // namespace CodeBase::Analytics
