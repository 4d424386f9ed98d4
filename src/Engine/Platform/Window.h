#pragma once

#include "Engine/Platform/Platform.h"

#include <memory>
#include <string>

struct SDL_Window;

namespace Engine {

class DeviceEvents;

struct WindowOptions {
    std::string title;
    Vec2Int size{1280, 720};
    bool fullscreen = false;
    bool waitForDisplay = true;
};

/// The game's window, with an OpenGL ES 3.0 context that is current for as long as it exists.
/// Add it to the runtime first, so that it outlives everything that draws.
class Window : public virtual Object {
public:
    /// Fails when there is no display to open it on.
    explicit Window(const WindowOptions& options);
    ~Window() override;

    bool IsMinimized() const;

private:
    struct Library;

    void PollEvents();
    void ReadDisplay();
    void ApplyCursor();
    void Present();

    std::unique_ptr<Library> _library;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
    std::unique_ptr<DeviceEvents> _deviceEvents;
};

} // namespace Engine
