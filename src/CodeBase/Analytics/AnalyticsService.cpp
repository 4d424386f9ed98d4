/*
 * Fans analytics events out to writers and supplies a writer that logs them. That writer buffers
 * one event between BeginEvent and EndEvent, so calls for two events must not be interleaved. The
 * installer registers both as singletons, so the buffer is shared by everyone who resolves the
 * writer.
 */
#include "CodeBase/Analytics/AnalyticsService.h"

#include <algorithm>

namespace CodeBase::Analytics {

void AnalyticsService::ForEachWriter(const std::function<void(IAnalyticsEventWriter&)>& write) {
    for (const auto& writer : _writers)
        write(*writer);
}

void DebugAnalyticsWriter::BeginEvent(const std::string& name) {
    _eventName = name;
    // Clearing happens here and not in EndEvent, so a parameter of the previous event cannot show
    // up in this one.
    _parameters.clear();
}

void DebugAnalyticsWriter::WriteString(const std::string& name, const std::string& value) {
    // A repeated name overwrites the value in its old place: writing a=1, b=2, a=3 logs a=3, then
    // b=2.
    if (const auto known = std::ranges::find(_parameters, name, &Parameter::first); known != _parameters.end())
        known->second = value;
    else
        _parameters.emplace_back(name, value);
}

void DebugAnalyticsWriter::EndEvent() {
    Logger::Write(LogLevel::Debug, "Analytics Event: " + _eventName);
    for (const auto& [name, value] : _parameters)
        Logger::Write(LogLevel::Debug, name, value);
}

void AnalyticsIInstaller::Register(ContainerBuilder& builder) {
    builder.Register<AnalyticsService>(Lifetime::Singleton).AsImplementedInterfaces();
    builder.Register<DebugAnalyticsWriter>(Lifetime::Singleton).AsImplementedInterfaces();
}

} // namespace CodeBase::Analytics
