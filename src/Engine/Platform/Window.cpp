/*
 * Opens an SDL window with an OpenGL ES context and keeps the shared Platform data in step with
 * it. The Devices phase drains SDL's events, copies focus, size and refresh rate into Platform,
 * and then applies the cursor state the game has requested there; the Present phase shows the
 * finished frame. The members depend on each other in the order they are declared, so they are
 * destroyed in reverse: device events, context, window and last SDL itself.
 */
#include "Engine/Platform/Window.h"

#include "Engine/Platform/DeviceEvents.h"

#include <SDL.h>

namespace Engine {

// Holds SDL's initialisation as the window's first member, so that SDL_Quit runs after everything
// made with SDL is gone.
struct Window::Library {
    Library() {
        // Hints count only if set before SDL_Init. This one leaves SIGINT and SIGTERM to their
        // usual handling; otherwise SDL would turn them into quit events.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
        if (SDL_Init(SDL_INIT_VIDEO) != 0)
            throw Error("There is no display to open a window on: {}", SDL_GetError());
        // With no display SDL falls back on a driver that shows nothing, which only a caller who named it can want.
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
            // The destructor does not run for an object whose constructor throws, so SDL is shut
            // down by hand here.
            SDL_Quit();
            throw Error("There is no display to open a window on");
        }
    }
    ~Library() { SDL_Quit(); }
};

namespace {

std::string SystemLanguage() {
    // SDL returns the locales, most preferred first, as a single allocation that one SDL_free
    // releases. Only the language of the first is used, so en_US gives "en".
    const std::unique_ptr<SDL_Locale, void (*)(void*)> locales(SDL_GetPreferredLocales(), SDL_free);
    return locales && locales->language ? locales->language : "en";
}

void OpenUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0)
        Logger::Warning(fmt::format("{} cannot be opened: {}", url, SDL_GetError()));
}

} // namespace

Window::Window(const WindowOptions& options)
    : _library(std::make_unique<Library>()), _window(nullptr, SDL_DestroyWindow),
      _context(nullptr, SDL_GL_DeleteContext) {
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    _window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   options.size.x, options.size.y, flags));
    // A failed window leaves the context empty too, so the one check below catches either failure.
    if (_window)
        _context.reset(SDL_GL_CreateContext(_window.get()));
    if (!_context)
        throw Error("A window with OpenGL ES 3.0 cannot be opened: {}", SDL_GetError());
    SDL_GL_SetSwapInterval(options.waitForDisplay ? 1 : 0);
    _deviceEvents = std::make_unique<DeviceEvents>(_window.get());

    auto& platform = Subsystem<Platform>();
    platform.language = SystemLanguage();
    platform.OnOpenUrl.Subscribe(this, &OpenUrl);
    // Gives Platform the real size and refresh rate before any event has arrived.
    ReadDisplay();
    Runtime::Current().On(Phase::Devices).Subscribe(this, &Window::PollEvents);
    Runtime::Current().On(Phase::Present).Subscribe(this, &Window::Present);
}

// Defined here because the header only declares Library and DeviceEvents, and unique_ptr needs the
// complete types to delete them.
Window::~Window() = default;

bool Window::IsMinimized() const {
    return (SDL_GetWindowFlags(_window.get()) & SDL_WINDOW_MINIMIZED) != 0;
}

void Window::PollEvents() {
    auto& platform = Subsystem<Platform>();
    for (SDL_Event event; SDL_PollEvent(&event);) {
        _deviceEvents->Handle(event);
        if (event.type == SDL_QUIT)
            Runtime::Current().Quit();
        if (event.type != SDL_WINDOWEVENT)
            continue;
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
            platform.hasFocus = event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
        // Runs for every kind of window event, which covers both a resize and a move to a display
        // with another refresh rate.
        ReadDisplay();
    }
    ApplyCursor();
}

void Window::ReadDisplay() {
    auto& platform = Subsystem<Platform>();
    Vec2Int size;
    SDL_GL_GetDrawableSize(_window.get(), &size.x, &size.y);
    // At least 1 by 1, since a camera divides the width by the height.
    platform.screenSize = glm::max(size, 1);
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(_window.get()), &mode);
    platform.refreshRate = {mode.refresh_rate, 1};
}

// Without focus the cursor is freed and shown, whatever the game asked for. The request itself
// stays in Platform, so it takes effect again once focus returns.
void Window::ApplyCursor() {
    const auto& platform = Subsystem<Platform>();
    SDL_SetRelativeMouseMode(platform.cursorLocked && platform.hasFocus ? SDL_TRUE : SDL_FALSE);
    SDL_ShowCursor(platform.cursorVisible || !platform.hasFocus ? SDL_ENABLE : SDL_DISABLE);
}

void Window::Present() {
    SDL_GL_SwapWindow(_window.get());
}

} // namespace Engine

#if __has_feature(address_sanitizer)
// What the graphics driver keeps in its globals would look leaked once it is unloaded, so it stays loaded.
extern "C" int dlclose(void*) {
    return 0;
}

// SDL connects to the desktop bus and never frees what the bus library then keeps.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so";
}
#endif
