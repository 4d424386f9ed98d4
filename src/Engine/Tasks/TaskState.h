#pragma once

#include "Engine/Core/Object.h"

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <vector>

namespace Engine {

class Scheduler;

/// What awaiting a cancelled task throws. A task that lets it through is cancelled in turn, which is no failure.
/// It is no `std::exception`, so that handlers for failures do not swallow it.
struct Cancelled {};

namespace Detail {

/// What a task's handles, its coroutine and its waiters share.
class TaskState : public Dependent, public std::enable_shared_from_this<TaskState> {
public:
    enum class Status { Pending, Succeeded, Failed, Cancelled };

    TaskState();
    virtual ~TaskState() = default;

    Status GetStatus() const { return _status; }
    bool IsPending() const { return _status == Status::Pending; }
    /// Throws the failure or the cancellation, if that is how the task ended.
    void ThrowUnlessSucceeded();

    /// Takes charge of a coroutine that has just begun. Without an owner it lives until the runtime ends.
    void Begin(std::coroutine_handle<> frame, const Object* owner);
    /// The coroutine is about to wait. False when it was cancelled while it ran: its frame is now gone.
    bool Suspend();
    /// The coroutine waits for `other`. False when that is over already and the coroutine goes on.
    bool WaitFor(const std::shared_ptr<TaskState>& other, bool isTemporary);
    void Resume();

    /// Records how the task ended: a null error is a success.
    void SetError(std::exception_ptr error) { _error = std::move(error); }
    /// Ends the task and resumes its waiters at once, in order.
    void Finish();
    /// Ends the task from outside. Its waiters hear of it in the scheduler's next turn, since this is
    /// called in the middle of destroying things.
    void Cancel();

    void ResumeWaiters();
    void ReportIfUnobserved();

private:
    void OnOwnerDied() override { Cancel(); }
    void DestroyFrame();

    Status _status = Status::Pending;
    std::exception_ptr _error;
    Ref<Scheduler> _scheduler;
    Ref<const Object> _owner;
    std::coroutine_handle<> _frame;
    std::vector<std::shared_ptr<TaskState>> _waiters;
    std::weak_ptr<TaskState> _subtask;
    bool _running = false;
    bool _cancelAtNextWait = false;
    bool _observed = false;
};

template <class T>
struct TaskResult : TaskState {
    std::optional<T> value;
};

template <>
struct TaskResult<void> : TaskState {};

} // namespace Detail
} // namespace Engine
