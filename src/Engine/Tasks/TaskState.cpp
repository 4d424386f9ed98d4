/*
 * Runs the life of a coroutine: Begin ties its frame to an owner, Suspend and Resume bracket a
 * wait, and Finish or Cancel ends it. Finish resumes the waiters inside the call, while Cancel
 * hands them to the scheduler. Both hold a shared pointer to the state while they destroy the
 * frame, because the promise's own reference goes with it.
 */
#include "Engine/Tasks/TaskState.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Tasks/Scheduler.h"

#include <utility>

namespace Engine::Detail {
namespace {

TaskState::Status OutcomeOf(const std::exception_ptr& error) {
    if (!error)
        return TaskState::Status::Succeeded;
    try {
        std::rethrow_exception(error);
    } catch (const Cancelled&) {
        return TaskState::Status::Cancelled;
    } catch (...) {
        return TaskState::Status::Failed;
    }
}

} // namespace

TaskState::TaskState() : _scheduler(Subsystem<Scheduler>()) {}

void TaskState::ThrowUnlessSucceeded() {
    _observed = true;
    if (_status == Status::Pending)
        throw Error("The task has not finished");
    if (_status == Status::Cancelled)
        throw Cancelled{};
    if (_status == Status::Failed)
        std::rethrow_exception(_error);
}

void TaskState::Begin(std::coroutine_handle<> frame, const Object* owner) {
    _frame = frame;
    _running = true;
    _owner = owner ? owner : _scheduler.Get();
    if (_owner)
        _owner->AddDependent(*this);
    else
        _cancelAtNextWait = true;
}

bool TaskState::Suspend() {
    // Cleared first, since Cancel only sets a flag while the coroutine counts as running.
    _running = false;
    if (!_cancelAtNextWait)
        return true;
    Cancel();
    return false;
}

bool TaskState::WaitFor(const std::shared_ptr<TaskState>& other, bool isTemporary) {
    // A pending cancellation takes effect even at a task that is already done.
    if (!_cancelAtNextWait && !(other && other->IsPending()))
        return false;
    if (other && isTemporary && other->_owner == _owner)
        _subtask = other;
    if (Suspend()) {
        // Waiters that ended in the meantime are dropped here, so a long task awaited again and
        // again does not collect them.
        std::erase_if(other->_waiters, [](const auto& waiter) { return !waiter->IsPending(); });
        other->_waiters.push_back(shared_from_this());
    }
    return true;
}

void TaskState::Resume() {
    if (!_frame)
        return;
    _running = true;
    _subtask.reset();
    _frame.resume();
}

void TaskState::DestroyFrame() {
    if (_owner)
        _owner->RemoveDependent(*this);
    // The handle is emptied before the frame goes, so a destructor that leads back here finds
    // nothing to destroy.
    if (_frame)
        std::exchange(_frame, {}).destroy();
}

void TaskState::Finish() {
    const auto self = shared_from_this();
    _status = OutcomeOf(_error);
    DestroyFrame();
    ResumeWaiters();
    // Checked after the waiters ran, because reading the result is what marks a failure as
    // observed.
    if (_status == Status::Failed && !_observed && _scheduler)
        _scheduler->CheckAtEndOfFrame(self);
}

void TaskState::Cancel() {
    if (!IsPending())
        return;
    if (_running) {
        _cancelAtNextWait = true;
        return;
    }
    const auto self = shared_from_this();
    _status = Status::Cancelled;
    if (const auto subtask = _subtask.lock())
        subtask->Cancel();
    DestroyFrame();
    if (!_waiters.empty() && _scheduler)
        _scheduler->ResumeWaitersLater(self);
}

void TaskState::ResumeWaiters() {
    // A waiter that was cancelled has no frame left, and its Resume does nothing.
    for (const auto& waiter : std::exchange(_waiters, {}))
        waiter->Resume();
}

void TaskState::ReportIfUnobserved() {
    if (_observed)
        return;
    try {
        std::rethrow_exception(_error);
    } catch (const std::exception& exception) {
        Logger::Write(LogLevel::Exception, _owner ? _owner->TypeName() : "Task", ExceptionText(exception));
    } catch (...) {
        Logger::Write(LogLevel::Exception, "Task", "an unknown exception");
    }
}

} // namespace Engine::Detail
