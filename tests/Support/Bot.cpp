/*
 * Turns intentions such as walking, looking and clicking into device input, and runs the frames in
 * which the game reacts to it. `Use` goes through `Approach`, `Travel` and `Steer` down to `Move`
 * and `Turn`, which set keys, sticks, mouse or fingers for the next `Step`. Services are looked up
 * again on each call, so a bot outlives a change of scene. On a touch screen `_firstFingerLooks`
 * and `_stickDownAt` remember what the first finger is doing, and `Move`, `Turn` and `Halt` depend
 * on them. What cannot be done ends in `Fail`, which throws.
 */
#include "Support/Bot.h"

#include "CodeBase/Input/MobileInputProxy.h"
#include "CodeBase/Interactive/DualStateInteractor.h"
#include "CodeBase/Player/PlayerCharacter.h"
#include "CodeBase/Settings/InputSettings.h"
#include "Engine/Navigation/NavMesh.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/UI/RectTransform.h"
#include "Support/GameTest.h"

namespace CodeBase::Testing {
namespace {

// Multiplying by this drops the height, so that distances are measured along the floor.
constexpr Vec3 Flat{1, 0, 1};
// Measured from the head to the aim point, not from the feet.
constexpr float Reach = 1.8f;
// Seconds that `Travel` allows without progress.
constexpr float StuckAfter = 4;
constexpr int StickFinger = 0;
constexpr int LookFinger = 1;
/// Longer than a tap.
constexpr double StickRest = 0.35;

Devices& Hands() {
    return Subsystem<Devices>();
}

template <class T>
T& Service() {
    return GameTest::InnermostScope().Resolve<T>();
}

SceneObject& Head() {
    return Service<Player::IPlayerLocomotion>().CameraTarget();
}

/// The turn, to the right and upwards, that would put the point under the crosshair.
Vec2 TurnTo(Vec3 point) {
    // Angles are compared by their shortest difference: a yaw from 350 to 10 is 20 to the right,
    // not 340 to the left.
    const Vec3 now = ToEuler(Head().Rotation());
    const Vec3 wanted = ToEuler(LookRotation(point - Head().Position()));
    // Pitch grows downwards, so the upward turn is now minus wanted: from 350, which is -10, to 20
    // gives -30, a look down. The wanted pitch stops at 60 either way, so a steeper point counts
    // as reached there.
    return {DeltaAngle(now.y, wanted.y), DeltaAngle(0, now.x) - glm::clamp(DeltaAngle(0, wanted.x), -60.0f, 60.0f)};
}

bool IsInSight(Vec3 eyes, Vec3 point, const SceneObject& object) {
    const LayerMask others{Physics::DefaultLayers.bits &
                           ~LayerMask::Named({"Player", "PlayerDetector", "NpcSensor"}).bits};
    // The ray ends just short of the point, so that a surface at the point itself does not block
    // it.
    const auto hit = Physics::Raycast({eyes, point - eyes}, glm::distance(eyes, point) - 0.02f, others);
    // A hit on the object's own parts, or on something that contains it, does not hide it.
    return !hit || hit->collider->Owner().IsWithin(object) || object.IsWithin(hit->collider->Owner());
}

} // namespace

Bot::Target::Target(const char* path) : object(FindObject(path)) {
    // A panel may exist twice, for the playthrough and for the level; the one that is shown is meant.
    for (const SceneObject* root : Subsystem<SceneManager>().Roots())
        if (object && !object->IsActiveInHierarchy() && root->IsActiveSelf())
            if (const Ref<SceneObject> other = root->Find(path))
                object = other;
    // If no copy is shown, a hidden one is kept, so only a path that leads nowhere fails here;
    // `ScreenPoint` refuses hidden objects later.
    if (!object)
        Fail(fmt::format("there is no {}", path));
}

void Bot::Fail(const std::string& what) {
    const auto player = FindComponent<Player::PlayerCharacter>();
    // Without a player, as in a menu, the message gives the origin.
    const Vec3 place = player ? player->Owner().Position() : Vec3();
    throw Error("The bot, at ({:.2f}, {:.2f}, {:.2f}) after {:.1f} s: {}", place.x, place.y, place.z,
                Time::UnscaledNow(), what);
}

void Bot::Step(int frames) {
    for (; frames > 0; --frames) {
        Runtime::Current().Step(_frameTime);
        // Checked before `onFrame`, so a watcher never sees a frame in which the game stopped.
        if (const auto& failure = Runtime::Current().Failure())
            Fail("the game stopped: " + *failure);
        if (onFrame)
            onFrame();
    }
}

void Bot::Wait(float seconds) {
    // Rounded to whole frames: 0.3 s at 1/60 s is 18 frames, and less than half a frame is none.
    Step(static_cast<int>(std::lround(seconds / _frameTime)));
}

void Bot::WaitUntil(const std::string& what, const std::function<bool()>& condition, float seconds) {
    // The condition is tested before the first frame, so one that already holds costs no time. It
    // may also act: `LookAt` and `WalkStraightTo` set the input in it, and the `Step` that follows
    // plays it.
    for (; !condition(); Step()) {
        seconds -= _frameTime;
        if (seconds < 0)
            Fail("waited in vain for " + what);
    }
}

Vec3 Bot::Position() {
    return Service<Player::IPlayerLocomotion>().CharacterTransform().Position();
}

Vec3 Bot::AimPoint(SceneObject& object) {
    // Disabled colliders are passed over, since a click could not hit them.
    for (const Ref<Collider>& collider : object.GetComponentsInChildren<Collider>())
        if (collider->IsActiveAndEnabled())
            return collider->WorldBounds().Center();
    return object.Position();
}

Vec2 Bot::ScreenPoint(SceneObject& object) {
    if (!object.IsActiveInHierarchy())
        Fail(object.Path() + " is not shown");
    if (const Ref<RectTransform> rect = object.GetComponent<RectTransform>())
        return rect->ScreenRect().Center();
    return Camera::Main()->WorldToScreenPoint(AimPoint(object));
}

void Bot::WalkTo(Vec3 position, float within) {
    const NavMeshPath path = NavMesh::CalculatePath(Position(), position);
    if (!path.IsComplete())
        Fail(fmt::format("there is no way to ({}, {}, {})", position.x, position.y, position.z));
    // The path ends on the mesh, perhaps some way from the position asked for, so arrival is
    // measured from its last corner.
    const Vec3 end = path.corners.back();
    Travel(end, [&] { return glm::distance(Position(), end) <= within; });
}

void Bot::WalkStraightTo(Vec3 position, float within) {
    // Height is ignored, and no doors are opened on this way. The default limit of `WaitUntil`
    // applies, so a walk of over 10 s fails.
    WaitUntil("the end of a straight walk", [&] {
        Steer(position);
        return glm::length((position - Position()) * Flat) <= within;
    });
    Halt();
}

void Bot::Approach(const Target& target) {
    const Vec3 point = AimPoint(*target.object);
    const auto canUse = [&] {
        return glm::distance(Head().Position(), point) < Reach && IsInSight(Head().Position(), point, *target.object);
    };
    if (canUse())
        return;

    // The nearest floor may lie behind a wall, so places all around are tried.
    std::optional<Vec3> best;
    float bestCost = Physics::Unlimited;
    // Twelve directions, 30 degrees apart, are tried at a distance of 0.9 and then again at 1.5.
    for (int i = 0; i < 24; ++i) {
        const Vec3 around = AngleAxis(30.0f * static_cast<float>(i), Axis::Up) * Axis::Forward * (i < 12 ? 0.9f : 1.5f);
        const NavMeshPath path = NavMesh::CalculatePath(Position(), point + around - Axis::Up * 0.5f);
        if (!path.IsComplete())
            continue;
        // Where the eyes would be at the end of the path, given their present offset from the
        // feet; a crouching player is therefore judged at crouching height.
        const Vec3 eyes = path.corners.back() + (Head().Position() - Position());
        const float distance = glm::distance(eyes, point);
        const bool isClear = IsInSight(eyes, point, *target.object);
        // Being close is worth a detour: a path of 5 that ends 1 away costs 8 and beats a path of
        // 4 that ends 1.5 away, which costs 8.5.
        if (const float cost = path.Length() + 3 * distance; isClear && distance < 2.7f && cost < bestCost) {
            bestCost = cost;
            best = path.corners.back();
        }
    }
    if (!best)
        Fail(target.object->Path() + " cannot be seen from any floor near it");
    // The walk ends early if the object comes within reach and sight on the way.
    Travel(*best, [&] { return canUse() || glm::distance(Position(), *best) < 0.15f; });
}

void Bot::Travel(Vec3 goal, const std::function<bool()>& hasArrived) {
    float shortest = Physics::Unlimited;
    for (float sinceProgress = 0; !hasArrived(); sinceProgress += _frameTime) {
        const NavMeshPath path = NavMesh::CalculatePath(Position(), goal);
        // Holds the length at the last progress, not the least one. From 10, a path of 9.6 changes
        // nothing, while 9.4 or 10.6 is recorded and restarts the clock. The first pass always
        // records.
        if (std::abs(path.Length() - shortest) > 0.5f) { // Either way: a capture may have put the player back.
            shortest = path.Length();
            sinceProgress = 0;
        }
        if (!path.IsComplete() || sinceProgress > StuckAfter)
            Fail(fmt::format("stuck on the way to ({:.2f}, {:.2f}, {:.2f})", goal.x, goal.y, goal.z));
        // The first corner is the start, and corners within 0.2 count as passed; aiming at one so
        // near would make the view swing about.
        const auto next = std::find_if(path.corners.begin() + 1, path.corners.end(),
                                       [](Vec3 corner) { return glm::length((corner - Position()) * Flat) > 0.2f; });
        const Vec3 corner = next == path.corners.end() ? goal : *next;
        // Has to come before `Steer`: opening a door halts the bot and turns its view, which would
        // undo the steering.
        OpenDoorAhead(corner);
        Steer(corner);
        Step();
    }
    Halt();
}

void Bot::Steer(Vec3 point) {
    // Aimed at the height of the head, so the view is levelled while walking.
    const Vec2 turn = TurnTo({point.x, Head().Position().y, point.z});
    // Walks forward only when facing within 25 degrees of the point, and otherwise turns on the
    // spot. `Move` precedes `Turn`, which on a touch screen would centre the stick if it found no
    // finger there.
    Move({0, std::abs(turn.x) < 25 ? 1 : 0});
    Turn(turn);
}

void Bot::OpenDoorAhead(Vec3 towards) {
    const Vec3 way = Normalized((towards - Position()) * Flat);
    for (const Ref<Collider>& collider :
         Physics::OverlapSphere(Position() + Axis::Up + way * 0.15f, 0.25f, LayerMask::All(), Triggers::Ignore)) {
        const auto door = collider->Owner().GetComponentInParent<Interactive::DoorComponent>();
        if (!door || door->IsOpened())
            continue;
        Halt();
        // The halt comes first, so that the player does not walk on while the view turns.
        LookAt(collider->WorldBounds().Center() + Axis::Up * 0.4f);
        // Clicks are refused for a moment after every change of the game's state.
        for (int attempt = 0; !door->IsOpened(); ++attempt) {
            if (attempt == 4)
                Fail(door->Owner().Path() + " does not open");
            Click();
            Wait(0.3f);
        }
        // One door at a time: `Travel` plans afresh in its next pass and meets any other door
        // then.
        return;
    }
}

void Bot::LookAt(Vec3 point) {
    WaitUntil("the view to turn", [&] {
        // Computed anew each frame, because the head may still move and a large turn takes several
        // frames.
        const Vec2 turn = TurnTo(point);
        const bool isThere = glm::length(turn) < 0.3f;
        if (!isThere)
            Turn(turn);
        return isThere;
    });
    Halt();
}

void Bot::Use(const Target& target) {
    Approach(target);
    LookAt(target);
    Click();
}

void Bot::Move(Vec2 direction) {
    if (_controls == Controls::Gamepad) {
        Hands().Send(Stick::Left, direction);
    } else if (_controls == Controls::Touch) {
        const std::optional<Rect> zone = Service<Input::IMobileDeadZone>().ScreenRect();
        if (!zone)
            Fail("there are no on-screen controls");
        // An empty zone means that the stick is hidden.
        if (zone->Size() == Vec2(0) && direction == Vec2(0)) {
            if (!_firstFingerLooks)
                Hands().LiftTouch(StickFinger); // A hidden stick lets go of its finger as well.
            return;
        }
        // Where the player's stick is, or is hidden under a mini-game's own.
        const Rect stick = Target("MobileInput/StickArea").object->GetComponent<RectTransform>()->ScreenRect();
        // A finger that was looking has to leave the screen for a frame; otherwise its jump to the
        // stick would be a drag and not a new touch.
        if (std::exchange(_firstFingerLooks, false) && Hands().Touches()[StickFinger].held) {
            Hands().LiftTouch(StickFinger);
            Step();
        }
        if (!Hands().Touches()[StickFinger].held) {
            // Goes down at the centre and rests for a frame before it is pushed, so the push is a
            // movement of a finger already on the stick. `Move` can therefore run frames itself.
            Hands().SendTouch(StickFinger, stick.Center());
            _stickDownAt = Time::UnscaledNow();
            Step();
        }
        // A full push is a sixth of the screen's height: 120 pixels of 720.
        Hands().SendTouch(StickFinger, stick.Center() + direction * (Screen::Size().y / 6));
    } else {
        // All four keys are sent each time, so a new direction also releases the old keys. (0.5,
        // 0.2) holds D alone.
        for (const auto& [key, push] :
             {std::pair{Key::W, direction.y}, {Key::S, -direction.y}, {Key::D, direction.x}, {Key::A, -direction.x}})
            Hands().Send(key, push > 0.3f);
    }
}

void Bot::Turn(Vec2 degrees) {
    const float sensitivity = Service<Settings::IInputSettingsService>().Sensitivity();
    if (_controls == Controls::Gamepad) {
        constexpr float DeadZone = 0.16f;
        const float push = Clamp01(glm::length(degrees) / (30 * sensitivity * _frameTime));
        // Starts at the edge of the dead zone, so that small turns still register. With
        // sensitivity 1 at 1/60 s, 0.25 degrees is half a push, and the stick goes to 0.16 + 0.5 *
        // 0.84 = 0.58.
        Hands().Send(Stick::Right, Normalized(degrees) * (DeadZone + push * (1 - DeadZone)));
        return;
    }
    constexpr float FastestTurn = 720;
    // At 1/60 s each axis turns at most 12 degrees a frame, so turning right round to face
    // backwards takes at least 15 frames.
    const Vec2 pixels = glm::clamp(degrees, -FastestTurn * _frameTime, FastestTurn * _frameTime) * 60.0f / sensitivity;
    if (_controls == Controls::KeyboardAndMouse) {
        Hands().MoveMouseBy(pixels);
        return;
    }
    // With the stick shown, a second finger looks while the first holds the stick; without it, a lone finger does.
    const std::optional<Rect> controls = Service<Input::IMobileDeadZone>().ScreenRect();
    const bool hasStick = controls && controls->Size() != Vec2(0);
    // Puts the first finger back on the stick, so that the second one can look.
    if (hasStick && (_firstFingerLooks || !Hands().Touches()[StickFinger].held))
        Move({});
    if (!hasStick && !std::exchange(_firstFingerLooks, true) && Hands().Touches()[StickFinger].held) {
        Hands().LiftTouch(StickFinger); // It went down on the stick, so it does not look.
        Step();
    }
    const int slot = hasStick ? LookFinger : StickFinger;
    const Touch& finger = Hands().Touches()[slot];
    // A finger that is not down yet is only placed, and the turn is not made in that frame;
    // callers such as `LookAt` ask again in the next.
    Hands().SendTouch(slot, finger.held ? finger.position + pixels : Screen::Size() * Vec2(0.7f, 0.6f));
}

void Bot::Halt() {
    if (_controls == Controls::Touch) {
        // Lifted at once, a finger that has only rested on the stick would tap what is seen there.
        const double rested = Time::UnscaledNow() - _stickDownAt;
        if (!_firstFingerLooks && Hands().Touches()[StickFinger].held && rested < StickRest)
            Wait(static_cast<float>(StickRest - rested));
        // Both fingers go, whichever was looking. `Click` and `Drag` use the first slot as well
        // and need it free.
        Hands().LiftTouch(LookFinger);
        Hands().LiftTouch(StickFinger);
    } else {
        Move({});
        Hands().Send(Stick::Right, {});
    }
    Step(2);
}

void Bot::Tap(Key key) {
    Hands().Tap(key);
    Step(3);
}

void Bot::TakeOut(int slot) {
    if (_controls == Controls::Touch)
        return Press(*Target("InventoryView/Slots").object->Children().at(slot - 1));
    if (_controls == Controls::Gamepad) {
        // Each press moves on by one slot, so slot 3 takes three presses and the count is right
        // only from empty hands.
        for (int press = 0; press < slot; ++press) {
            Hands().Tap(PadButton::RightShoulder);
            Step(3);
        }
        return;
    }
    // Relies on the digit keys following one another: slot 3 gives `Digit1` + 2.
    Tap(static_cast<Key>(static_cast<int>(Key::Digit1) + slot - 1));
}

void Bot::Crouch() {
    _controls == Controls::Touch ? Press("MobileInput/SitButton") : Tap(Key::C);
}

void Bot::Pause() {
    if (_controls == Controls::Gamepad) {
        Hands().Tap(PadButton::Start);
        Step(3);
    } else if (_controls == Controls::Touch) {
        Press("MobileInput/PauseButton");
    } else {
        Tap(Key::Escape);
    }
}

bool Bot::IsAdvertisementUp() {
    const Ref<SceneObject> card = FindObject("Ads/AdCard");
    return card && card->IsActiveInHierarchy();
}

bool Bot::CloseAdvertisement() {
    if (!IsAdvertisementUp())
        return false;
    const Ref<SceneObject> card = FindObject("Ads/AdCard");
    SceneObject& close = *card->Find("Window/CloseAd");
    // The button may stay hidden for a while, so the wait is far longer than the usual 10 s.
    WaitUntil("the advertisement to let itself be closed", [&] { return close.IsActiveInHierarchy(); }, 60);
    Wait(0.3f);
    Press(close);
    WaitUntil("the advertisement to go", [&] { return !card->IsActiveInHierarchy(); }, 2);
    return true;
}

void Bot::Click() {
    if (_controls == Controls::Touch)
        return ClickAt(Screen::Center());
    if (_controls == Controls::Gamepad)
        Hands().Tap(PadButton::South);
    else
        Hands().Tap(MouseButton::Left);
    Step(3);
}

void Bot::ClickAt(Vec2 screenPoint) {
    // With no frames in between, the loop in `Drag` is skipped and nothing is divided by zero.
    Drag(screenPoint, screenPoint, 0);
}

void Bot::Drag(Vec2 from, Vec2 to, int frames) {
    // The pointer arrives with the button up, so the press starts at `from`; a finger still held
    // in that slot is lifted first. A click takes four frames in all: up, down, up and one more.
    SetPointer(from, false);
    SetPointer(from, true);
    for (int frame = 1; frame <= frames; ++frame)
        SetPointer(Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)), true);
    SetPointer(to, false);
    Step();
}

void Bot::SetPointer(Vec2 screenPoint, bool down) {
    if (_controls != Controls::Touch) {
        Hands().MoveMouseTo(screenPoint);
        Hands().Send(MouseButton::Left, down);
    } else if (down) {
        Hands().SendTouch(0, screenPoint);
    } else {
        // A finger is lifted where it last was; the point matters only to the mouse.
        Hands().LiftTouch(0);
    }
    Step();
}

} // namespace CodeBase::Testing
