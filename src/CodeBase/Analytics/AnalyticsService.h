/*
 * Carries typed events to interchangeable writers. SendEvent is a template and so cannot be
 * virtual; it wraps the typed Serialize call in a function that takes only a writer and passes
 * that to the virtual ForEachWriter. The service therefore never sees event types, and a writer
 * sees only a name and parameters.
 */
#pragma once

#include "CodeBase/Utility/Installers.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace CodeBase::Analytics {

// A writer receives one event as BeginEvent, then its parameters, then EndEvent.
class IAnalyticsEventWriter : public virtual Interface {
public:
    virtual void BeginEvent(const std::string& name) = 0;
    virtual void WriteInt(const std::string& name, int value) = 0;
    virtual void WriteFloat(const std::string& name, float value) = 0;
    virtual void WriteString(const std::string& name, const std::string& value) = 0;
    virtual void EndEvent() = 0;
};

class IAnalyticsService : public virtual Interface {
public:
    /// Hands the event to every writer through the `Serialize` function of its type; a type with none is skipped.
    template <class T>
    void SendEvent(const T& event) {
        // Argument-dependent lookup finds Serialize in the event's namespace or in this one. Its
        // declaration must be visible where SendEvent is instantiated, or the event compiles and
        // reaches no writer. The event is captured by reference, so an implementation of
        // ForEachWriter must call the function before it returns.
        ForEachWriter([&](IAnalyticsEventWriter& writer) {
            if constexpr (requires { Serialize(event, writer); })
                Serialize(event, writer);
        });
    }

protected:
    virtual void ForEachWriter(const std::function<void(IAnalyticsEventWriter&)>& write) = 0;
};

class AnalyticsService : public virtual IAnalyticsService {
public:
    explicit AnalyticsService(RefList<IAnalyticsEventWriter> writers) : _writers(std::move(writers)) {}

private:
    void ForEachWriter(const std::function<void(IAnalyticsEventWriter&)>& write) override;

    RefList<IAnalyticsEventWriter> _writers;
};

/// Prints events to the log. Nothing leaves the machine.
class DebugAnalyticsWriter : public virtual IAnalyticsEventWriter {
public:
    void BeginEvent(const std::string& name) override;
    // Numbers become text and go through WriteString, so they follow the same rule for repeated
    // names.
    void WriteInt(const std::string& name, int value) override { WriteString(name, fmt::format("{}", value)); }
    void WriteFloat(const std::string& name, float value) override { WriteString(name, fmt::format("{}", value)); }
    void WriteString(const std::string& name, const std::string& value) override;
    void EndEvent() override;

private:
    using Parameter = std::pair<std::string, std::string>;

    std::string _eventName;
    std::vector<Parameter> _parameters;
};

class AnalyticsIInstaller : public virtual Utility::IInstaller {
public:
    void Register(ContainerBuilder& builder) override;
};

} // namespace CodeBase::Analytics
