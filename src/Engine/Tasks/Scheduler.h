#pragma once

#include "Engine/Tasks/Wait.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

/// Resumes the coroutines that wait on the frame loop, in the order in which they began to wait.
class Scheduler : public virtual Object {
public:
    using State = std::shared_ptr<Detail::TaskState>;

    Scheduler();

    void Add(State task, Wait& wait);
    void ResumeWaitersLater(State cancelled) { _cancelled.push_back(std::move(cancelled)); }
    void CheckAtEndOfFrame(State failed) { _failed.push_back(std::move(failed)); }

private:
    struct Waiting {
        State task;
        Wait* wait; ///< Lives in the task's frame: valid only while the task is pending.
        std::int64_t firstFrame;
    };

    static void Resume(std::vector<Waiting>& queue);
    void Update();
    void EndFrame();
    void ReportFailures();

    std::vector<Waiting> _update;
    std::vector<Waiting> _endOfFrame;
    std::vector<State> _cancelled;
    std::vector<State> _failed;
};

} // namespace Engine
