#pragma once

#include "Engine/Core/Event.h"

#include <exception>
#include <string>
#include <string_view>

namespace Engine {

enum class LogLevel { Debug, Warning, Error, Exception };

/// The runtime's log. Debug lines go to the standard output, all others to the standard error.
class Logger {
public:
    static void Write(LogLevel level, std::string_view line);
    /// Writes the tag, a colon, a space and the message.
    static void Write(LogLevel level, std::string_view tag, std::string_view message);

    static void Warning(std::string_view line) { Write(LogLevel::Warning, line); }
    static void Error(std::string_view line) { Write(LogLevel::Error, line); }

    Event<LogLevel, std::string_view> OnLine;
    bool echo = true;
};

/// The exception's type and message.
std::string ExceptionText(const std::exception& exception);

/// Runs one callback so that its failure is logged and does not reach the others. `source` names it in the log.
template <class Function>
void Guarded(const Object* source, Function&& function) {
    try {
        function();
    } catch (const std::exception& exception) {
        Logger::Write(LogLevel::Exception, source ? source->TypeName() : "Frame", ExceptionText(exception));
    }
}

} // namespace Engine
