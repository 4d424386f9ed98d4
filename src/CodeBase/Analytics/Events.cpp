/*
 * Turns each event struct into the sequence of writer calls that SendEvent runs once per writer.
 */
#include "CodeBase/Analytics/Events.h"

#include <fmt/chrono.h>

namespace CodeBase::Analytics {

std::string TimeText(std::chrono::system_clock::time_point time) {
    // gmtime breaks the time down in UTC, so the text does not depend on the machine's time zone.
    return fmt::format("{:%Y-%m-%d %H:%M:%S}", fmt::gmtime(std::chrono::system_clock::to_time_t(time)));
}

void Serialize(const LevelStartEvent& event, IAnalyticsEventWriter& writer) {
    writer.BeginEvent("level_start");
    writer.WriteString("level_name", event.LevelName);
    // The text was fixed when the event was made, so every writer gets the same time.
    writer.WriteString("time", event.Time);
    writer.EndEvent();
}

void Serialize(const QuestCompletedEvent& event, IAnalyticsEventWriter& writer) {
    writer.BeginEvent("quest_completed");
    writer.WriteString("quest_id", event.QuestID);
    writer.WriteString("time", event.Time);
    writer.EndEvent();
}

} // namespace CodeBase::Analytics
