/*
 * Waits for many tasks through one coroutine each, which share a count and a completion source.
 */
#include "Engine/Tasks/Task.h"

namespace Engine {
namespace {

struct Group {
    CompletionSource<> all;
    std::size_t remaining = 0;
};

Task<> Join(Task<> task, std::shared_ptr<Group> group) {
    try {
        co_await task;
    } catch (...) {
        group->all.SetException(std::current_exception());
    }
    if (--group->remaining == 0)
        group->all.SetResult();
}

} // namespace

Task<> WhenAll(std::vector<Task<>> tasks) {
    if (tasks.empty())
        return {};
    const auto group = std::make_shared<Group>();
    // The full count is set first, because a Join on a finished task counts down at once.
    group->remaining = tasks.size();
    for (Task<>& task : tasks)
        Join(std::move(task), group);
    return group->all.GetTask();
}

} // namespace Engine
