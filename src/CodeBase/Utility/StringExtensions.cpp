#include "CodeBase/Utility/StringExtensions.h"

#include <filesystem>

namespace CodeBase::Utility {

std::string Truncate(std::string_view text, std::size_t maxLength) {
    for (std::size_t at = 0, length = 0; at < text.size(); ++at) {
        const bool beginsCharacter = (static_cast<unsigned char>(text[at]) & 0xc0) != 0x80;
        if (beginsCharacter && length++ == maxLength)
            return std::string(text.substr(0, at)) + "...";
    }
    return std::string(text);
}

std::int32_t ComputeHash(std::string_view text) {
    std::uint32_t hash = 289213124;
    // A path is the standard library's one converter between the Unicode encodings that is not deprecated.
    for (const char16_t unit : std::filesystem::path(std::u8string(text.begin(), text.end())).u16string())
        hash = (hash ^ unit) * 1234125421;
    return static_cast<std::int32_t>(hash);
}

} // namespace CodeBase::Utility
