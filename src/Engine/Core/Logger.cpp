#include "Engine/Core/Logger.h"

#include "Engine/Core/Runtime.h"

#include <cstdio>

namespace Engine {

void Logger::Write(LogLevel level, std::string_view line) {
    const Logger* logger = Runtime::Exists() ? &Runtime::Current().Logs() : nullptr;
    if (!logger || logger->echo) {
        std::FILE* stream = level == LogLevel::Debug ? stdout : stderr;
        std::fprintf(stream, "%.*s\n", static_cast<int>(line.size()), line.data());
        std::fflush(stream); // A log sent to a file keeps its last lines when the game dies.
    }
    if (logger)
        logger->OnLine(level, line);
}

void Logger::Write(LogLevel level, std::string_view tag, std::string_view message) {
    Write(level, fmt::format("{}: {}", tag, message));
}

std::string ExceptionText(const std::exception& exception) {
    return fmt::format("{}: {}", ShortNameOf(typeid(exception)), exception.what());
}

} // namespace Engine
