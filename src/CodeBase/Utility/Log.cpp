/*
 * Builds the tag prefix, leaves it out for an empty tag, and logs an absent message as "Null".
 */
#include "CodeBase/Utility/Log.h"

namespace CodeBase::Utility {

void TagLog::Write(LogLevel level, Message message) const {
    Logger::Write(level, _tag.empty() ? "" : fmt::format("[{}] ", _tag), message.value_or("Null"));
}

} // namespace CodeBase::Utility
