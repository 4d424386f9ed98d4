#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

namespace Engine {
namespace Detail {

template <auto Value>
consteval std::string_view EnumeratorName() {
    // "... [Value = Scope::Kind::Name]", or "... [Value = (Scope::Kind)7]" for a number that has no name.
    std::string_view text = __PRETTY_FUNCTION__;
    text.remove_suffix(1);
    text.remove_prefix(text.find_last_of(": )") + 1);
    return text.front() >= '0' && text.front() <= '9' ? std::string_view() : text;
}

template <class E, std::size_t... Values>
consteval auto EnumeratorNames(std::index_sequence<Values...>) {
    return std::array{EnumeratorName<static_cast<E>(Values)>()...};
}

} // namespace Detail

/// The names of a scoped enumeration by value, for values from 0 to 63; empty where a value has none.
template <class E>
    requires std::is_enum_v<E>
inline constexpr auto EnumNames = Detail::EnumeratorNames<E>(std::make_index_sequence<64>());

template <class E>
std::string_view EnumName(E value) {
    const auto index = static_cast<std::size_t>(value);
    return index < EnumNames<E>.size() ? EnumNames<E>[index] : std::string_view();
}

template <class E>
std::optional<E> ParseEnum(std::string_view name) {
    for (std::size_t index = 0; !name.empty() && index < EnumNames<E>.size(); ++index)
        if (EnumNames<E>[index] == name)
            return static_cast<E>(index);
    return std::nullopt;
}

} // namespace Engine
