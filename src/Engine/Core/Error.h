#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <utility>

namespace Engine {

/// The one failure type of the engine and the game. Its message is written for the person who has to mend it.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;

    template <class First, class... Rest>
    Error(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest)
        : std::runtime_error(fmt::format(format, std::forward<First>(first), std::forward<Rest>(rest)...)) {}
};

/// A fault in a content file. The message begins with the file and, where there is one, the line.
class ContentError : public Error {
public:
    using Error::Error;
};

} // namespace Engine
