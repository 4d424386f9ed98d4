/*
 * Follows coroutine tasks through waiting, cancellation and failure by means of a text log. The
 * tasks are member functions of Worker, so each belongs to the worker it was called on and goes
 * when that worker is destroyed. Tests start tasks, destroy or cancel one side, let game time run
 * and compare the log.
 */
#include "Support/EngineTest.h"

namespace Engine::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Tasks = EngineTest;

struct Worker : virtual Object {
    explicit Worker(std::string* log) : log(log) {}

    Task<int> Slow(float seconds) {
        // A shared_ptr calls its deleter even for a null pointer, so "left " is written on every
        // way out, also when the coroutine is cancelled while it waits.
        const std::shared_ptr<void> onExit(nullptr, [this](void*) { *log += "left "; });
        co_await Delay(seconds);
        *log += "woke ";
        co_return 7;
    }

    Task<> Outer() { co_await Slow(1); }

    Task<> Follow(Task<int> task, std::string name) {
        try {
            *log += name + std::to_string(co_await task) + ' ';
        } catch (const Cancelled&) {
            *log += name + " cancelled ";
        }
    }

    Task<> FailAfter(float seconds) {
        co_await Delay(seconds);
        throw Error("broken");
    }

    Task<> DieInside(Owned<Worker>* self) {
        // Copied first, because the reset below destroys this worker and its members may not be
        // read after it.
        std::string* out = log;
        self->reset();
        // The next wait after the owner's death, and the place where the task must end.
        co_await Task<>();
        *out += "went on";
    }

    std::string* log;
};

TEST_F(Tasks, ADroppedTaskRunsOnInGameTime) {
    std::string log;
    Worker worker(&log);
    worker.Slow(0.5f);
    Time::SetScale(0);
    Run(2);
    Time::SetScale(1);
    // Half a second takes 30 steps. The two seconds at scale 0 count for nothing, so 29 are not
    // enough and the next one wakes the task.
    Step(29);
    EXPECT_EQ(log, "");
    Step();
    EXPECT_EQ(log, "woke left ");
}

TEST_F(Tasks, ATaskGoesWithItsOwnerAndItsWaitersSeeACancellation) {
    std::string log;
    Worker waiter(&log);
    auto owner = MakeOwned<Worker>(&log);
    waiter.Follow(owner->Slow(1), "a");
    owner.reset();
    Run(2);
    // No "woke " appears: the coroutine's locals are cleaned up first, and then the waiter sees
    // Cancelled.
    EXPECT_EQ(log, "left a cancelled ");
}

TEST_F(Tasks, ATaskOutlivesThoseWhoWaitForIt) {
    std::string log;
    Worker owner(&log);
    // The temporary worker dies at the end of this statement and takes Follow with it, so no "a7"
    // is logged, while Slow goes on for its living owner.
    MakeOwned<Worker>(&log)->Follow(owner.Slow(1), "a");
    Run(2);
    EXPECT_EQ(log, "woke left ");
}

TEST_F(Tasks, ATaskThatDestroysItsOwnerEndsAtItsNextWait) {
    std::string log;
    auto owner = MakeOwned<Worker>(&log);
    EXPECT_TRUE(owner->DieInside(&owner).IsCancelled());
    EXPECT_EQ(log, "");
}

TEST_F(Tasks, CancellingReachesTheOwnersSubtask) {
    std::string log;
    Worker worker(&log);
    worker.Outer().Cancel();
    Run(2);
    // Only Outer was cancelled, yet Slow left without waking, so the cancellation went through to
    // the task it awaited.
    EXPECT_EQ(log, "left ");
}

TEST_F(Tasks, ACompletionSourceResumesItsWaitersAtOnceAndInOrder) {
    std::string log;
    Worker worker(&log);
    CompletionSource<int> source;
    worker.Follow(source.GetTask(), "a");
    worker.Follow(source.GetTask(), "b");
    source.SetResult(1);
    // The first result stands and the second is ignored. Both waiters have already run by now,
    // without any step.
    source.SetResult(2);
    EXPECT_EQ(log, "a1 b1 ");
}

TEST_F(Tasks, OnlyAFailureThatNobodyAwaitsIsLogged) {
    std::string log;
    Worker worker(&log);
    // The group fails after 0.1 seconds, long before Slow would wake at 1, so the log is still
    // empty when the error arrives.
    const Task<> all = WhenAll({worker.Outer(), worker.FailAfter(0.1f)});
    EXPECT_EQ(FailureOf([&] { Await(all); }), "broken");
    EXPECT_EQ(log, "") << "the group fails as soon as one of its tasks does";
    EXPECT_THAT(TakeErrors(), ElementsAre());

    // Nobody holds or awaits this task, so its error goes to the log together with the type of its
    // owner.
    worker.FailAfter(0);
    Step();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Worker: Error: broken")));
}

} // namespace
} // namespace Engine::Testing
