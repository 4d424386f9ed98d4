/*
 * Fills an Options from built-in defaults and the command line. The defaults are stored first and
 * CLI11 is bound to the same fields, so parsing overwrites only what was given. Mistakes, help and
 * version requests all arrive as exceptions from the parser and leave as an exit code instead of
 * options.
 */
#include "App/Options.h"

#include "Engine/Platform/Preferences.h"

#include <CLI/CLI.hpp>

#include <random>
#include <sstream>

namespace App {
namespace {

namespace fs = std::filesystem;

/// An installed game has its content under its own prefix; one run from the build folder uses the sources'.
fs::path DefaultContent() {
    std::error_code ignored;
    // The link points to the running program, so the content is found whatever the working
    // directory is.
    const fs::path installed = fs::read_symlink("/proc/self/exe", ignored).parent_path() / OFFAIR_INSTALLED_CONTENT;
    return fs::is_directory(installed, ignored) ? installed.lexically_normal() : OFFAIR_SOURCE_CONTENT;
}

Engine::Vec2Int ParseSize(const std::string& text) {
    constexpr int Smallest = 64, Largest = 16384;
    std::istringstream stream(text);
    Engine::Vec2Int size;
    char cross = 0;
    // The whole text must be used up: "1280x720" passes, while "1280x720p" leaves a character
    // unread and fails the eof test. Clamping changes a size that is out of range in either
    // direction, so "32x720" becomes 64x720, differs and is refused. Both limits are themselves
    // allowed.
    if (!(stream >> size.x >> cross >> size.y) || !stream.eof() || cross != 'x' ||
        glm::clamp(size, Smallest, Largest) != size)
        throw CLI::ValidationError("--size", "expected a width and a height, such as 1280x720");
    return size;
}

} // namespace

std::variant<Options, int> ParseOptions(int argc, char** argv) {
    Options options;
    options.saveDir = Engine::Preferences::DefaultFolder("offair");
    options.content = DefaultContent();
    // Each run gets a new seed unless --seed replaces it, which is how a run can be repeated.
    options.seed = std::random_device()();

    CLI::App app("Off Air: get out of the streamer's house.", "offair");
    app.set_version_flag("--version", "Off Air " OFFAIR_VERSION);
    app.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    // A ValidationError from ParseSize is also a ParseError, so a bad size is handled by the catch
    // below.
    app.add_option_function<std::string>(
           "--size", [&](const std::string& text) { options.size = ParseSize(text); }, "The window's size")
        ->type_name("WxH");
    app.add_flag("--mobile", options.mobile, "Play as on a phone, with the mouse as a finger");
    app.add_option("--save-dir", options.saveDir, "Where settings and progress are kept")->type_name("DIR");
    app.add_option("--content", options.content, "The content folder")->type_name("DIR");
    app.add_option("--seed", options.seed, "The seed of the random generators")->type_name("N");
    app.add_option("--scene", options.scene, "Load this scene in place of the main menu")->type_name("NAME");
    // Stays empty when not given, and that is what selects real time. Zero is refused, so a stored
    // count is at least 1.
    app.add_option("--frames", options.frames, "Run this many frames of 1/60 s at full speed, then exit")
        ->option_text("N")
        ->check(CLI::Range(1, std::numeric_limits<int>::max()));
    app.add_option("--screenshot", options.screenshot, "Save the last frame as a PNG picture")->type_name("FILE");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // exit() prints the message and gives 0 for help and version. Its various error codes are
        // all reduced to 2.
        return app.exit(error) == 0 ? 0 : 2;
    }
    return options;
}

} // namespace App
