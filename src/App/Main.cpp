/*
 * Runs the game from the command line to the exit code. Parsed options set up a runtime, a window,
 * the preferences and the content, after which the boot scene is loaded. A frame count selects a
 * loop of fixed steps without sound; without one the loop follows the real clock. Both loops end
 * on a quit request or a signal, and control then returns through Run, where a failure becomes an
 * exception that main reports.
 */
#include "App/Options.h"
#include "CodeBase/Bootstrap/Modules.h"
#include "CodeBase/SceneManagement/SceneConfigs.h"
#include "Engine/Audio/AudioOutput.h"
#include "Engine/Platform/Preferences.h"
#include "Engine/Platform/Window.h"
#include "Engine/Rendering/Graphics.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>

namespace App {
namespace {

using namespace Engine;

// Written by the signal handler and read by the loops; a volatile sig_atomic_t is a type that a
// handler may portably set.
volatile std::sig_atomic_t interrupted = 0;

bool IsRunning(const Runtime& runtime) {
    return !interrupted && !runtime.IsQuitting();
}

/// Nothing waits for a display here, so each frame is finished before the next, or they would pile up in the driver.
void RunFixedFrames(Runtime& runtime, int count) {
    for (int frame = 0; frame < count && IsRunning(runtime); ++frame) {
        // The step does not depend on the clock: 120 frames are always two seconds of game time,
        // however long they take to draw.
        runtime.Step(1.0f / 60);
        Graphics::Finish();
    }
}

void RunInRealTime(Runtime& runtime, const Window& window) {
    using Stopwatch = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<float>;
    constexpr int MinimizedRate = 5;

    for (auto last = Stopwatch::now(); IsRunning(runtime);) {
        const auto now = Stopwatch::now();
        // The step covers the time since the previous frame began, its sleep included. The first
        // one is close to zero.
        runtime.Step(Seconds(now - last).count());
        last = now;
        // Sleeps for what is left of the frame. At a rate of 60, a frame that took 5 ms sleeps
        // about 11.7 ms; one that took too long gives a negative duration, which returns at once.
        // A rate of zero or less means no limit.
        if (const int rate = window.IsMinimized() ? MinimizedRate : Subsystem<Platform>().targetFrameRate; rate > 0)
            std::this_thread::sleep_for(Seconds(1.0f / static_cast<float>(rate)) - (Stopwatch::now() - now));
    }
}

void Run(const Options& options) {
    Runtime runtime(options.seed);
    Subsystem<Platform>().isMobile = options.mobile;
    const Window& window =
        runtime.Add<Window>(WindowOptions{"Off Air", options.size, options.fullscreen, !options.frames});
    if (!options.frames)
        runtime.Add<AudioOutput>();
    Subsystem<Preferences>().Open(options.saveDir);
    const std::string bootScene = CodeBase::Bootstrap::OpenGame(runtime, options.content);
    Subsystem<CodeBase::SceneManagement::StartOptions>().scene = options.scene;
    Subsystem<SceneManager>().Load(bootScene, LoadSceneMode::Single);

    if (options.frames)
        RunFixedFrames(runtime, *options.frames);
    else
        RunInRealTime(runtime, window);

    // Checked before the screenshot, so a failed run throws and saves no picture.
    if (const auto& failure = runtime.Failure())
        throw Error(*failure);
    if (!options.screenshot.empty())
        Graphics::SaveScreenshot(options.screenshot);
}

} // namespace
} // namespace App

int main(int argc, char** argv) {
    // The handler only sets the flag. The current frame is finished, and the runtime is then
    // destroyed in the normal way.
    for (const int signal : {SIGINT, SIGTERM})
        std::signal(signal, [](int) { App::interrupted = 1; });
    try {
        const auto parsed = App::ParseOptions(argc, argv);
        if (const int* exitCode = std::get_if<int>(&parsed))
            return *exitCode;
        App::Run(std::get<App::Options>(parsed));
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "Off Air cannot run: %s\n", error.what());
        return 1;
    }
}
