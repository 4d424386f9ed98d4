#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace CodeBase::Utility {

inline bool IsNullOrEmpty(std::optional<std::string_view> text) {
    return !text || text->empty();
}

/// The text if it has at most `maxLength` characters; otherwise that many of them and "...".
std::string Truncate(std::string_view text, std::size_t maxLength);

/// A hash of the text's UTF-16 code units.
std::int32_t ComputeHash(std::string_view text);

} // namespace CodeBase::Utility
