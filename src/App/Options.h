#pragma once

#include "Engine/Core/Math.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>

namespace App {

struct Options {
    bool fullscreen = false;
    bool mobile = false;
    Engine::Vec2Int size{1280, 720};
    std::filesystem::path saveDir;
    std::filesystem::path content;
    std::uint64_t seed = 0;
    std::string scene;
    std::optional<int> frames;
    std::filesystem::path screenshot;
};

/// The options, or the exit code when there is nothing to run: help, the version or a mistake has been printed.
std::variant<Options, int> ParseOptions(int argc, char** argv);

} // namespace App
