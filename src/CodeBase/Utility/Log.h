/*
 * Defines a small tagged logger and the shared constants through which the game logs. Each short
 * method fixes a level and passes its message to one common writer.
 */
#pragma once

#include "CodeBase/Utility/Common.h"

#include <exception>
#include <optional>
#include <string_view>

namespace CodeBase::Utility {

/// A logger that puts its tag, in square brackets, before every message.
class TagLog {
public:
    using Message = std::optional<std::string_view>;

    // Keeps only a view of the tag, so the characters must outlive the logger, as string literals
    // do.
    constexpr explicit TagLog(std::string_view tag) : _tag(tag) {}

    void D(Message message) const { Write(LogLevel::Debug, message); }
    void W(Message message) const { Write(LogLevel::Warning, message); }
    void E(Message message) const { Write(LogLevel::Error, message); }
    // Exceptions are turned into text first and get a level of their own, apart from plain errors.
    void E(const std::exception& exception) const { Write(LogLevel::Exception, ExceptionText(exception)); }

private:
    void Write(LogLevel level, Message message) const;

    std::string_view _tag;
};

namespace Log {
inline constexpr TagLog Default{""};
inline constexpr TagLog Loading{"LOADING"};
inline constexpr TagLog Boot{"BOOT"};
inline constexpr TagLog SceneLoading{"SCENE_LOADING"};
inline constexpr TagLog FlowGraph{"FLOW_GRAPH"};
inline constexpr TagLog Inventory{"INVENTORY"};
} // namespace Log

} // namespace CodeBase::Utility
