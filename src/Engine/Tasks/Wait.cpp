/*
 * Builds waits from a condition and hands those that must wait to the scheduler, along with the
 * coroutine's state. A condition that throws counts as over, and await_resume rethrows its error
 * in the waiting coroutine.
 */
#include "Engine/Tasks/Wait.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Core/Time.h"
#include "Engine/Tasks/Scheduler.h"

namespace Engine {
namespace {

Wait WaitOnClock(double (*now)(), float seconds) {
    // Frame times do not add up exactly; without the slack a wait of whole frames would take one more.
    constexpr double Slack = 1e-5;
    // The end is fixed when the wait is made: half a second from time 10 ends at 10.49999.
    return Wait(Wait::When::LaterFrames, [now, end = now() + seconds - Slack] { return now() >= end; });
}

} // namespace

bool Wait::Begin(Detail::TaskState& task) {
    if (_when == When::NowOrLaterFrames && IsOver())
        return task.WaitFor(nullptr, false);
    // When Suspend returns false, the frame and this Wait inside it are gone, so no member may be
    // touched afterwards.
    if (task.Suspend())
        Subsystem<Scheduler>().Add(task.shared_from_this(), *this);
    return true;
}

bool Wait::IsOver() {
    try {
        return !_condition || _condition();
    } catch (...) {
        _error = std::current_exception();
        return true;
    }
}

void Wait::await_resume() const {
    if (_error)
        std::rethrow_exception(_error);
}

Wait NextFrame() {
    return Wait(Wait::When::LaterFrames);
}

Wait Frames(int count) {
    // Three frames asked for in frame 100 end in frame 103; a count of zero does not wait at all.
    return WaitUntil([end = Time::Frame() + count] { return Time::Frame() >= end; });
}

Wait EndOfFrame() {
    return Wait(Wait::When::EndOfFrame);
}

Wait Delay(float seconds) {
    return WaitOnClock(&Time::Now, seconds);
}

Wait DelayUnscaled(float seconds) {
    return WaitOnClock(&Time::UnscaledNow, seconds);
}

Wait WaitUntil(std::function<bool()> condition) {
    return Wait(Wait::When::NowOrLaterFrames, std::move(condition));
}

Wait WaitWhile(std::function<bool()> condition) {
    return WaitUntil([condition = std::move(condition)] { return !condition(); });
}

} // namespace Engine
