/*
 * Lets a bot play through a level while Vantor hunts it. A hook run on the bot's frames notices
 * captures and passed doors and reports them by exception, which breaks off whatever the bot is
 * doing. One loop catches a capture and repeats the whole part; an inner one catches a passed
 * door, shuts it and resumes the walk. Parts and walks must therefore bear being started again
 * from wherever the bot stands.
 */
#include "Playthrough/Endings/Sneak.h"

#include "CodeBase/Ai/Npc.h"
#include "CodeBase/Ai/Points/NpcPoint.h"
#include "CodeBase/Ai/States.h"
#include "CodeBase/Gameplay/Capture/CaptureSystem.h"
#include "CodeBase/Gameplay/States/MainState.h"
#include "Engine/Navigation/NavMesh.h"
#include "Support/GameTest.h"

#include <iostream>

namespace CodeBase::Testing {
namespace {

constexpr float Earshot = 8;
// How far the bot must be from a doorway before it turns round to shut the door.
constexpr float ClearOfTheLeaf = 1.3f;
constexpr float LongestWait = 900;

template <class T>
T& Service() {
    return GameTest::InnermostScope().Resolve<T>();
}

int Lives() {
    return Service<Gameplay::CaptureSystem>().LifeCount();
}

bool IsInControl() {
    // A phone never locks the cursor.
    return Service<Flow::IStateMachine>().CurrentState().As<Gameplay::MainState>() &&
           (Cursor::IsLocked() || Application::IsMobile());
}

Ai::Npc& Vantor() {
    return *FindComponent<Ai::Npc>();
}

// Empty while he is still on his way, since a point counts only once his animator plays a clip.
std::string HisWork() {
    const auto point = Vantor().GraphAgent().Value<Ref<Ai::NpcPoint>>(Ai::Npc::CurrentPoint);
    return point && Vantor().GetNpcAnimator().IsPlayingClip() ? point->Owner().Name() : "";
}

bool IsWithinEarshot() {
    const Vec3 him = Vantor().Owner().Position();
    if (glm::distance(him, Bot::Position()) > Earshot)
        return false;
    // On another floor the walking distance decides: at 4 units overhead but 15 by the stairs he
    // is not within earshot.
    const bool isOnHisFloor = std::abs(him.y - Bot::Position().y) < 1;
    return isOnHisFloor || NavMesh::CalculatePath(Bot::Position(), him).Length() < Earshot;
}

} // namespace

Sneak::Sneak(Bot& bot) : _bot(bot) {
    // The hook keeps this pointer, so the object must stay where it is while the bot runs.
    _bot.onFrame = [this] { Watch(); };
}

void Sneak::Attempt(const std::function<void()>& part) {
    for (;;) {
        try {
            // Read afresh for each try, as Watch takes any lower count for a capture.
            _lives = Lives();
            _isAttempting = true;
            part();
            _isAttempting = false;
            return;
        } catch (const Caught&) {
            // A capture passes straight through Walk, which catches only DoorPassed, so the
            // walking state is cleared here.
            _isAttempting = _isWalking = false;
            _doorToShut = nullptr;
        }
        const Vec3 place = Bot::Position();
        std::cout << fmt::format("Caught at ({:.1f}, {:.1f}, {:.1f}) after {:.0f} s\n", place.x, place.y, place.z,
                                 Time::Now());
        if (Lives() == 0)
            throw Error("The bot has lost its last life");
        _bot.Halt();
        const auto isAdUp = &Bot::IsAdvertisementUp;
        // An advertisement also ends the wait; once it is closed, the wait for control starts
        // over.
        do
            _bot.WaitUntil(
                "the next life", [&] { return isAdUp() || (!Vantor().Detector().IsPlayerCaught() && IsInControl()); },
                60);
        while (_bot.CloseAdvertisement());
        _bot.Wait(0.7f);
    }
}

void Sneak::AwaitWork(std::initializer_list<std::string_view> points) {
    const auto isThere = [&] { return std::ranges::count(points, HisWork()) > 0; };
    // He must first be seen away from these points, so that the bot gets a whole spell of work and
    // not the tail of one.
    _bot.WaitUntil("Vantor to move on", std::not_fn(isThere), LongestWait);
    _bot.WaitUntil("Vantor to settle down out of the way", isThere, LongestWait);
}

void Sneak::AwaitHimAt(const Bot::Target& place) {
    const Vec3 there = place.object->Position();
    _bot.WaitUntil(place.object->Name(), [&] { return glm::distance(Vantor().Owner().Position(), there) < 1; }, 60);
}

void Sneak::WalkTo(const Bot::Target& place) {
    Walk([&] { _bot.WalkTo(place); });
}

void Sneak::Approach(const Bot::Target& thing) {
    Walk([&] { _bot.Approach(thing); });
}

void Sneak::Walk(const std::function<void()>& walk) {
    for (;;) {
        try {
            // Only doors shut at the start of the walk are listed, so those found open are left
            // open.
            _shutDoors = FindComponents<Interactive::DoorComponent>();
            std::erase_if(_shutDoors, [](const auto& door) { return door->IsOpened(); });
            _isWalking = true;
            walk();
            _isWalking = false;
            return;
        } catch (const DoorPassed&) {
            _isWalking = false;
        }
        // Emptied before the walk resumes, or the old doorway would raise DoorPassed again at
        // once.
        const auto door = std::exchange(_doorToShut, nullptr);
        _bot.Halt();
        _bot.Wait(0.3f);
        for (int clicks = 0; clicks < 3 && door->IsOpened(); ++clicks) {
            _bot.LookAt(*door->Owner().Find("Leaf"));
            _bot.Click();
            _bot.Wait(0.2f);
        }
    }
}

void Sneak::Watch() {
    if (!_isAttempting || FindObject("LoadingScreen")->IsActiveSelf())
        return;
    // Comes before stance and doors, as a capture makes both pointless.
    if (Lives() < _lives)
        throw Caught();
    if (IsInControl())
        KeepQuiet();
    if (_isWalking)
        WatchDoors();
}

void Sneak::KeepQuiet() {
    if (Time::Now() < _nextStanceChange)
        return;
    // Limits the check to once in 0.2 s, which gives a tap time to change the stance before it is
    // judged again.
    _nextStanceChange = Time::Now() + 0.2f;
    const bool isChased = Vantor().GraphAgent().Value<Ai::State>(Ai::Npc::CurrentState) == Ai::State::Pursuit;
    // Sitting is wanted when he is near and not in pursuit; nothing is sent if the bot already
    // does what is wanted.
    if ((!isChased && IsWithinEarshot()) == Service<Player::IPlayerLocomotion>().IsSitting())
        return;
    if (_bot.GetControls() != Bot::Controls::Touch)
        return Subsystem<Devices>().Tap(Key::C);
    // With a finger that neither walks nor looks.
    constexpr int SpareFinger = 2;
    Subsystem<Devices>().SendTouch(SpareFinger, Bot::ScreenPoint(*FindObject("MobileInput/SitButton")));
    Subsystem<Devices>().LiftTouch(SpareFinger);
}

void Sneak::WatchDoors() {
    // A door is marked within 0.6 of its doorway and reported beyond 1.3, so at 1.0 the bot still
    // walks on.
    if (_doorToShut && glm::distance(Bot::Position(), _doorway) > ClearOfTheLeaf)
        throw DoorPassed();
    for (const auto& door : _shutDoors) {
        const Vec3 doorway = door->Owner().TransformPoint({0.45f, 0, 0});
        if (door->IsOpened() && glm::distance(Bot::Position(), doorway) < 0.6f) {
            _doorToShut = door;
            _doorway = doorway;
        }
    }
}

} // namespace CodeBase::Testing
