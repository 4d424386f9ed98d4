/*
 * Moves a screen pointer with the right stick and passes the result to the shared Devices as mouse
 * movement and left button presses. Update runs in the pointer phase and Draw in the overlay
 * phase. Both depend on _inUse, which a push of the stick sets and PutAway clears.
 */
#include "Engine/UI/PadPointer.h"

#include "Engine/Core/Time.h"
#include "Engine/Platform/Devices.h"
#include "Engine/Platform/Platform.h"
#include "Engine/Rendering/Graphics.h"
#include "Engine/UI/Canvas.h"

namespace Engine {
namespace {

/// In canvas units a second, at full deflection.
constexpr float Speed = 750;

} // namespace

PadPointer::PadPointer() {
    Subsystem<Canvases>(); // They draw first.
    Runtime::Current().On(Phase::Pointer).Subscribe(this, &PadPointer::Update);
    Runtime::Current().On(Phase::DrawOverlay).Subscribe(this, &PadPointer::Draw);
}

// Lets go of the button too, since a press already sent would otherwise stay down once the pointer
// is gone.
void PadPointer::PutAway() {
    _inUse = false;
    SetPressed(false);
}

void PadPointer::SetPressed(bool pressed) {
    // Sends changes only, so Update can call PutAway every frame without repeating the release.
    if (std::exchange(_pressed, pressed) != pressed)
        Subsystem<Devices>().Send(MouseButton::Left, pressed);
}

void PadPointer::Update() {
    Devices& devices = Subsystem<Devices>();
    if (Cursor::IsLocked() || !Cursor::IsVisible() || Application::IsMobile() || devices.MouseDelta() != Vec2(0))
        return PutAway();

    if (const Vec2 push = devices.Get(Stick::Right); push != Vec2(0)) {
        // After PutAway the pointer starts again from the middle and not from where it was left.
        if (!std::exchange(_inUse, true))
            _position = Screen::Center();
        // Squared, so that a light touch aims finely.
        _position += push * glm::length(push) * Speed * Canvas::ScreenScale() * Time::UnscaledDelta();
        _position = glm::clamp(_position, Vec2(0), Screen::Size() - 1.0f);
        devices.MoveMouse(_position, Vec2(0));
    }
    const ButtonState& button = devices.Get(PadButton::South);
    if (_inUse && (button.pressed || button.released))
        SetPressed(button.held);
}

void PadPointer::Draw() const {
    if (!_inUse)
        return;
    TriangleBatch batch;
    const auto arrow = [&](Vec2 tip, float size, Pixel color) {
        const auto at = [&](float x, float y) {
            return TriangleBatch::Vertex{
                Vec3(_position + (tip + Vec2(x, y) * size) * Canvas::ScreenScale(), 0), {}, color};
        };
        batch.AddQuad({}, {at(0, 0), at(0, -1), at(0.29f, -0.7f), at(0.71f, -0.71f)});
    };
    // The larger dark arrow goes first and shows as a rim around the smaller one.
    arrow({-2, 5}, 38, {18, 14, 34, 255});
    arrow({0, 0}, 28, {255, 214, 89, 255});
    Graphics::DrawOverlay(batch);
}

} // namespace Engine
