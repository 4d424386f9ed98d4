/*
 * Keeps waiting tasks in one queue for updates and one for the end of the frame, and resumes those
 * whose wait is over. Cancelled and failed tasks are handled in separate lists.
 */
#include "Engine/Tasks/Scheduler.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Core/Time.h"

#include <iterator>

namespace Engine {

Scheduler::Scheduler() {
    Runtime& runtime = Runtime::Current();
    runtime.On(Phase::Tasks).Subscribe(this, &Scheduler::Update);
    runtime.On(Phase::EndOfFrame).Subscribe(this, &Scheduler::EndFrame);
    runtime.On(Phase::Shutdown).Subscribe(this, &Scheduler::ReportFailures);
}

void Scheduler::Add(State task, Wait& wait) {
    if (wait._when == Wait::When::EndOfFrame)
        _endOfFrame.push_back({std::move(task), &wait, 0});
    else
        _update.push_back({std::move(task), &wait, Time::Frame() + 1});
}

void Scheduler::Resume(std::vector<Waiting>& queue) {
    // Resumed tasks may add new waits, so the loop runs over a list taken out of the queue.
    std::vector<Waiting> turn = std::exchange(queue, {});
    const std::int64_t frame = Time::Frame();
    for (Waiting& waiting : turn) {
        // IsPending is tested first because the wait is gone once the task is no longer pending.
        if (waiting.task->IsPending() && frame >= waiting.firstFrame && waiting.wait->IsOver())
            std::exchange(waiting.task, nullptr)->Resume();
    }
    std::erase_if(turn, [](const Waiting& waiting) { return !waiting.task || !waiting.task->IsPending(); });
    // Older waits go back in front of those added meanwhile, which keeps the order.
    queue.insert(queue.begin(), std::make_move_iterator(turn.begin()), std::make_move_iterator(turn.end()));
}

void Scheduler::Update() {
    for (const State& cancelled : std::exchange(_cancelled, {}))
        cancelled->ResumeWaiters();
    Resume(_update);
}

void Scheduler::EndFrame() {
    // Runs first, so failures from this turn are reported in the same frame.
    Resume(_endOfFrame);
    ReportFailures();
}

void Scheduler::ReportFailures() {
    for (const State& failed : std::exchange(_failed, {}))
        failed->ReportIfUnobserved();
}

} // namespace Engine
