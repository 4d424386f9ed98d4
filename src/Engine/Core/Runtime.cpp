/*
 * Drives the frame: `Step` advances the clock, then runs the phases in three stretches, the middle
 * one repeated for each fixed step that is due. Subsystems are found by a slot per type and
 * destroyed newest first. The `Time` functions work on the current runtime's clock, so apart from
 * releasing a hold they throw when no runtime exists.
 */
#include "Engine/Core/Runtime.h"

#include "Engine/Core/Time.h"

#include <algorithm>

namespace Engine {

Runtime::Runtime(std::uint64_t seed) : _seed(seed), _generator(seed) {
    if (_current)
        throw Error("There can be only one runtime at a time");
    _current = this;
}

Runtime::~Runtime() {
    Run(Phase::Shutdown, Phase::Shutdown);
    // A slot is cleared only after its object is gone, so code that the destructor runs can still
    // find it and the subsystems made before it. `_current` is reset last for the same reason.
    while (!_subsystems.empty()) {
        Entry last = std::move(_subsystems.back());
        _subsystems.pop_back();
        last.object.reset();
        _slots[last.slot] = nullptr;
    }
    _current = nullptr;
}

Runtime& Runtime::Current() {
    if (!_current)
        throw Error("There is no runtime");
    return *_current;
}

void Runtime::Step(float seconds) {
    _clock.unscaledDelta = std::clamp(seconds, 0.0f, Time::MaxFrame);
    const float delta = _clock.delta = _clock.holds > 0 ? 0 : _clock.unscaledDelta * _clock.scale;
    _clock.unscaledNow += _clock.unscaledDelta;
    _clock.now += delta;
    _clock.sinceFixedStep += delta;
    ++_clock.frame;

    Run(Phase::Devices, Phase::Pointer);
    _clock.delta = Time::FixedStep;
    // At scale 1, a frame of 0.05 s with nothing left over runs two steps of 0.02 and keeps 0.01,
    // which `FixedStepProgress` gives as about 0.5. `now` already includes the whole frame and
    // does not move between steps.
    while (_clock.sinceFixedStep >= Time::FixedStep) {
        _clock.sinceFixedStep -= Time::FixedStep;
        Run(Phase::FixedUpdate, Phase::Contacts);
    }
    _clock.delta = delta;
    Run(Phase::Interpolation, Phase::Destruction);
}

void Runtime::Run(Phase first, Phase last) {
    for (auto phase = static_cast<std::size_t>(first); phase <= static_cast<std::size_t>(last); ++phase)
        Guarded(nullptr, _phases[phase]);
}

void Runtime::Fail(std::string reason) {
    if (!_failure)
        _failure = std::move(reason);
    Quit();
}

std::size_t Runtime::NewSlot() {
    static std::size_t count = 0;
    return count++;
}

void Runtime::Adopt(std::size_t slot, void* address, Owned<Object> subsystem) {
    _slots.resize(std::max(_slots.size(), slot + 1));
    if (_slots[slot])
        throw Error("The runtime already has a {}", subsystem->TypeName());
    // This must be the address as the subsystem's own class, since `Find` casts it straight back
    // from `void*`; its `Object` base may lie at another address.
    _slots[slot] = address;
    _subsystems.push_back({slot, std::move(subsystem)});
}

float Time::Delta() {
    return Runtime::Current().Time().delta;
}
float Time::UnscaledDelta() {
    return Runtime::Current().Time().unscaledDelta;
}
double Time::Now() {
    return Runtime::Current().Time().now;
}
double Time::UnscaledNow() {
    return Runtime::Current().Time().unscaledNow;
}
std::int64_t Time::Frame() {
    return Runtime::Current().Time().frame;
}
float Time::Scale() {
    return Runtime::Current().Time().scale;
}
void Time::SetScale(float scale) {
    Runtime::Current().Time().scale = std::max(0.0f, scale);
}
Time::Hold::Hold() {
    ++Runtime::Current().Time().holds;
}
Time::Hold::~Hold() {
    // A holder that outlives its runtime has nothing left to release.
    if (Runtime::Exists())
        --Runtime::Current().Time().holds;
}
bool Time::IsHeld() {
    return Runtime::Current().Time().holds > 0;
}
float Time::FixedStepProgress() {
    return static_cast<float>(Runtime::Current().Time().sinceFixedStep / FixedStep);
}

} // namespace Engine
