#pragma once

#include "CodeBase/Analytics/AnalyticsService.h"

#include <chrono>
#include <string>

namespace CodeBase::Analytics {

/// "yyyy-MM-dd HH:mm:ss" in UTC.
std::string TimeText(std::chrono::system_clock::time_point time = std::chrono::system_clock::now());

struct LevelStartEvent {
    std::string levelName;
    std::string time = TimeText();
};

struct QuestCompletedEvent {
    std::string questID;
    std::string time = TimeText();
};

void Serialize(const LevelStartEvent& event, IAnalyticsEventWriter& writer);
void Serialize(const QuestCompletedEvent& event, IAnalyticsEventWriter& writer);

} // namespace CodeBase::Analytics
