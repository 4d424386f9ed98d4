#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Runtime.h"

#include <optional>
#include <string>

namespace Engine {

struct RefreshRate {
    int numerator = 60;
    int denominator = 1;
};

/// What the game knows of the machine, and what it asks of it. A window keeps this true and carries out the requests;
/// without one it is plain data that a test sets and reads.
struct Platform : virtual Object {
    Vec2Int screenSize{1280, 720};
    /// The part of the screen that nothing covers, if that is not all of it.
    std::optional<Rect> safeArea;
    RefreshRate refreshRate;
    bool isMobile = false;
    bool hasFocus = true;
    /// The user's language, as in "en" or "ru".
    std::string language = "en";

    /// 0 leaves the frame rate to the display.
    int targetFrameRate = 0;
    bool cursorVisible = true;
    bool cursorLocked = false;

    Event<const std::string&> OnOpenUrl;
};

/// In pixels, from the bottom left.
namespace Screen {
inline Vec2 Size() {
    return Subsystem<Platform>().screenSize;
}
inline Vec2 Center() {
    return Size() / 2.0f;
}
inline Rect SafeArea() {
    return Subsystem<Platform>().safeArea.value_or(Rect{{0, 0}, Size()});
}
} // namespace Screen

namespace Cursor {
inline bool IsVisible() {
    return Subsystem<Platform>().cursorVisible;
}
inline void SetVisible(bool visible) {
    Subsystem<Platform>().cursorVisible = visible;
}
/// A locked cursor stays at the centre of the window, and the mouse reports only its movement.
inline bool IsLocked() {
    return Subsystem<Platform>().cursorLocked;
}
inline void SetLocked(bool locked) {
    Subsystem<Platform>().cursorLocked = locked;
}
} // namespace Cursor

namespace Application {
inline bool IsMobile() {
    return Subsystem<Platform>().isMobile;
}
inline std::string PlatformName() {
    return IsMobile() ? "Android" : "Linux";
}
inline void SetTargetFrameRate(int framesPerSecond) {
    Subsystem<Platform>().targetFrameRate = framesPerSecond;
}
inline void OpenUrl(const std::string& url) {
    Subsystem<Platform>().OnOpenUrl(url);
}
inline void Quit() {
    Runtime::Current().Quit();
}
} // namespace Application

} // namespace Engine
