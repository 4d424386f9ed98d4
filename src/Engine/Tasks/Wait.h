#pragma once

#include "Engine/Tasks/Task.h"

#include <functional>

namespace Engine {

/// A wait on the frame loop, to be awaited where it is made. It lives in the waiting coroutine,
/// so its condition may capture `this` and locals: it is never asked once they are gone.
class [[nodiscard]] Wait {
public:
    enum class When {
        LaterFrames,      ///< Asked once a frame, after the per-frame callbacks, from the next frame on.
        NowOrLaterFrames, ///< The same, but does not wait at all if the condition holds already.
        EndOfFrame,
    };

    explicit Wait(When when, std::function<bool()> condition = {}) : _when(when), _condition(std::move(condition)) {}

    bool await_ready() const { return false; }
    template <class Promise>
    bool await_suspend(std::coroutine_handle<Promise> waiter) {
        return Begin(*waiter.promise().state);
    }
    void await_resume() const;

private:
    friend class Scheduler;

    bool Begin(Detail::TaskState& task);
    bool IsOver();

    When _when;
    std::function<bool()> _condition;
    std::exception_ptr _error;
};

Wait NextFrame();
Wait Frames(int count);
/// After this frame is drawn and before its destroyed objects go.
Wait EndOfFrame();
/// Game time, which stands still while the game is paused. Waits one frame at least.
Wait Delay(float seconds);
Wait DelayUnscaled(float seconds);
Wait WaitUntil(std::function<bool()> condition);
Wait WaitWhile(std::function<bool()> condition);

} // namespace Engine
