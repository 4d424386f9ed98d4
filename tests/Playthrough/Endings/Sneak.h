#pragma once

#include "CodeBase/Interactive/DualStateInteractor.h"
#include "Support/Bot.h"

namespace CodeBase::Testing {

/// Makes a keyboard bot a careful player: it crouches within Vantor's earshot, shuts doors behind itself and waits for
/// its moment. It knows where he is, as a player does by ear, and like the bot it changes nothing but by input.
class Sneak {
public:
    explicit Sneak(Bot& bot);
    ~Sneak() { _bot.onFrame = nullptr; }

    /// Plays a part of a route, and plays it again after each capture. Fails when the last life is lost.
    void Attempt(const std::function<void()>& part);
    /// Waits until he settles down at one of these work points, so that the whole of his stay lies ahead.
    void AwaitWork(std::initializer_list<std::string_view> points);
    /// Waits until he has come to that place, such as a decoy's.
    void AwaitHimAt(const Bot::Target& place);

    void WalkTo(const Bot::Target& place);
    void Approach(const Bot::Target& thing);

private:
    struct Caught {};
    struct DoorPassed {};

    void Watch();
    void KeepQuiet();
    void WatchDoors();
    /// Breaks the walk off at every door that has to be shut, and takes it up again.
    void Walk(const std::function<void()>& walk);

    Bot& _bot;
    bool _isAttempting = false;
    bool _isWalking = false;
    int _lives = 0;
    float _nextStanceChange = 0;
    RefList<Interactive::DoorComponent> _shutDoors;
    Ref<Interactive::DoorComponent> _doorToShut;
    Vec3 _doorway{};
};

} // namespace CodeBase::Testing
