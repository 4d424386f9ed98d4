#pragma once

#include "CodeBase/Utility/Common.h"
#include "Engine/Platform/Devices.h"

#include <functional>
#include <string>

namespace CodeBase::Testing {

/// Plays the game through virtual devices alone: it reads the game's state and never writes it.
/// Each action runs frames until it is done, or throws an error that says where the player stood and what it waited
/// for.
class Bot {
public:
    enum class Controls { KeyboardAndMouse, Gamepad, Touch };

    /// A scene object, or the path that `FindObject` finds it by.
    struct Target {
        Target(const char* path);
        Target(SceneObject& found) : object(found) {}

        Ref<SceneObject> object;
    };

    explicit Bot(Controls controls = Controls::KeyboardAndMouse, float frameTime = 1.0f / 60)
        : _controls(controls), _frameTime(frameTime) {}

    /// Keeps whatever watches the frames.
    void SetControls(Controls controls) { _controls = controls; }
    Controls GetControls() const { return _controls; }

    void Step(int frames = 1);
    void Wait(float seconds);
    void WaitUntil(const std::string& what, const std::function<bool()>& condition, float seconds = 10);

    /// Where the player's feet are.
    static Vec3 Position();

    /// Follows the navigation mesh and opens the doors on the way.
    void WalkTo(const Target& target, float within = 0.25f) { WalkTo(target.object->Position(), within); }
    void WalkTo(Vec3 position, float within = 0.25f);
    /// For places off the mesh.
    void WalkStraightTo(Vec3 position, float within = 0.25f);
    /// Walks until the object is within reach and nothing is in between.
    void Approach(const Target& target);
    /// Looks at the middle of the object's first collider, or at the object itself if it has none.
    void LookAt(const Target& target) { LookAt(AimPoint(*target.object)); }
    void LookAt(Vec3 point);
    /// Approaches the object, looks at it and clicks it.
    void Use(const Target& target);

    /// Holds the move input until it is set again. A keyboard knows only eight directions.
    void Move(Vec2 direction);
    /// Lets go of the controls for walking and looking.
    void Halt();
    void Crouch();
    void Pause();
    void Tap(Key key);
    /// Takes the item of that slot, counted from one, in hand: by its number, its place in the inventory bar, or the
    /// right shoulder from empty hands. If it is in hand already, a number or a place puts it away.
    void TakeOut(int slot);

    /// A phone shows an advertisement at times: this closes it when it lets itself be closed. Says whether one was up.
    bool CloseAdvertisement();
    static bool IsAdvertisementUp();

    /// Clicks under the crosshair.
    void Click();
    /// With a free cursor or a finger: clicks a control of a panel, or an object in view.
    void Press(const Target& target) { ClickAt(ScreenPoint(*target.object)); }
    void ClickAt(Vec2 screenPoint);
    void Drag(Vec2 from, Vec2 to, int frames = 10);
    /// One frame with the mouse button or a finger down, or up, at that point.
    void SetPointer(Vec2 screenPoint, bool down);
    static Vec2 ScreenPoint(SceneObject& object);

    /// Called after every frame.
    std::function<void()> onFrame;

private:
    static Vec3 AimPoint(SceneObject& object);
    [[noreturn]] static void Fail(const std::string& what);

    void Travel(Vec3 goal, const std::function<bool()>& hasArrived);
    /// Sets the controls for one frame of turning towards a point and walking at it.
    void Steer(Vec3 point);
    void OpenDoorAhead(Vec3 towards);
    /// Asks for a turn of that many degrees to the right and upwards in the next frame.
    void Turn(Vec2 degrees);

    Controls _controls;
    float _frameTime;
    /// On a touch screen whose stick is hidden, the first finger looks in place of holding the stick.
    bool _firstFingerLooks = false;
    double _stickDownAt = 0;
};

} // namespace CodeBase::Testing
