#pragma once

#include "Engine/Tasks/TaskState.h"

#include <string_view>
#include <type_traits>
#include <utility>

namespace Engine {

/// A coroutine that starts at once and runs to its first wait. Dropping the task does not stop it, and a failure
/// that nobody has awaited by the end of the frame is logged. Any number of coroutines may await one task.
///
/// A coroutine that is a member of an `Object` (or a free one whose first parameter is one) belongs to that object:
/// when the object dies the coroutine is destroyed where it waits, and its waiters see `Cancelled`.
///
/// A default `Task<>` has succeeded already, so a function with nothing to wait for may `return {}`.
template <class T = void>
class Task {
public:
    Task() = default;
    explicit Task(std::shared_ptr<Detail::TaskResult<T>> state) : _state(std::move(state)) {}

    bool IsDone() const { return !_state || !_state->IsPending(); }
    bool IsCancelled() const { return _state && _state->GetStatus() == Detail::TaskState::Status::Cancelled; }

    /// Ends the coroutine where it waits (or at its next wait, if it is running), together with any other
    /// coroutine of the same object that it awaits as a temporary. Nothing happens to a task that is done.
    void Cancel() const {
        if (const auto state = _state)
            state->Cancel();
    }

    /// The value of a task that is done; throws what the task threw.
    T Result() const {
        if (_state)
            _state->ThrowUnlessSucceeded();
        if constexpr (!std::is_void_v<T>)
            return _state ? *_state->value : T{};
    }

    auto operator co_await() const& { return Awaiter{*this, false}; }
    auto operator co_await() && { return Awaiter{*this, true}; }

private:
    struct Awaiter;

    std::shared_ptr<Detail::TaskResult<T>> _state;
};

template <class T>
struct Task<T>::Awaiter {
    Awaiter(const Task& awaited, bool isTemporary) : task(awaited), isTemporary(isTemporary) {}

    Task task;
    bool isTemporary;

    bool await_ready() const { return false; }
    template <class Promise>
    bool await_suspend(std::coroutine_handle<Promise> waiter) {
        return waiter.promise().state->WaitFor(task._state, isTemporary);
    }
    T await_resume() const { return task.Result(); }
};

/// A task that is finished by hand; its waiters resume inside the call, in the order in which they began to wait.
/// Only the first outcome counts. Destroying an unfinished source cancels its task.
template <class T = void>
class CompletionSource {
public:
    CompletionSource() = default;
    CompletionSource(CompletionSource&& other) noexcept : _state(std::move(other._state)) {}
    CompletionSource& operator=(CompletionSource&& other) noexcept {
        Task<T>(std::exchange(_state, std::move(other._state))).Cancel();
        return *this;
    }
    ~CompletionSource() { Task<T>(_state).Cancel(); }

    Task<T> GetTask() { return Task<T>(State()); }
    bool IsDone() const { return _state && !_state->IsPending(); }

    template <class... Value>
    void SetResult(Value&&... value) {
        if (IsDone())
            return;
        if constexpr (!std::is_void_v<T>)
            State()->value.emplace(std::forward<Value>(value)...);
        State()->Finish();
    }

    void SetException(std::exception_ptr error) {
        if (IsDone())
            return;
        State()->SetError(std::move(error));
        State()->Finish();
    }

    void Cancel() { SetException(std::make_exception_ptr(Cancelled{})); }

private:
    const std::shared_ptr<Detail::TaskResult<T>>& State() {
        if (!_state)
            _state = std::make_shared<Detail::TaskResult<T>>();
        return _state;
    }

    std::shared_ptr<Detail::TaskResult<T>> _state;
};

/// Done when all of the tasks are, or as soon as one of them fails or is cancelled.
Task<> WhenAll(std::vector<Task<>> tasks);

namespace Detail {

template <class T>
struct PromiseBase {
    std::shared_ptr<TaskResult<T>> state = std::make_shared<TaskResult<T>>();

    struct FinalAwaiter {
        TaskState& state;

        bool await_ready() const noexcept { return false; }
        // Only running out of memory could throw here, and nothing can go on after that anyway.
        // NOLINTNEXTLINE(bugprone-exception-escape)
        void await_suspend(std::coroutine_handle<>) const noexcept { state.Finish(); }
        void await_resume() const noexcept {}
    };

    Task<T> get_return_object() { return Task<T>(state); }
    std::suspend_never initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {*state}; }
    void unhandled_exception() { state->SetError(std::current_exception()); }
};

template <class T>
struct ValuePromise : PromiseBase<T> {
    void return_value(T value) { this->state->value = std::move(value); }
};

template <>
struct ValuePromise<void> : PromiseBase<void> {
    void return_void() {}
};

template <class T>
struct Promise : ValuePromise<T> {
    Promise() { Begin(nullptr); }

    template <class Owner, class... Rest>
        requires std::derived_from<std::remove_cv_t<Owner>, Object>
    explicit Promise(Owner& owner, Rest&...) {
        Begin(&owner);
    }

    void Begin(const Object* owner) { this->state->Begin(std::coroutine_handle<Promise>::from_promise(*this), owner); }
};

template <class Parameter>
inline constexpr bool SurvivesWaits = !std::is_reference_v<Parameter> && !std::is_same_v<Parameter, std::string_view>;

template <class First = int, class... Rest>
struct SafeParameters {
    using Self = std::remove_cvref_t<First>;
    static_assert(SurvivesWaits<First> || std::is_empty_v<Self> || std::derived_from<Self, Object>,
                  "A coroutine is a member of an Object or takes everything by value; it is never a capturing lambda");
    static_assert((SurvivesWaits<Rest> && ...), "A coroutine takes its arguments by value: use Ref<T> or std::string");
};

} // namespace Detail
} // namespace Engine

template <class T, class... Parameters>
struct std::coroutine_traits<Engine::Task<T>, Parameters...> : Engine::Detail::SafeParameters<Parameters...> {
    using promise_type = Engine::Detail::Promise<T>;
};
