#pragma once

#include "Engine/Core/Object.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace Engine {

/// A function tied to an object: calling it does nothing once the object has died.
/// The function is a method of that object or any callable; it takes all of the arguments or none,
/// and its result (a task, say) is dropped.
template <class... Args>
class Callback {
public:
    Callback() = default;

    template <class T, class Function>
    Callback(T* owner, Function function) : _owner(owner) {
        _function = [owner, function = std::move(function)]([[maybe_unused]] Args... args) mutable {
            (void)owner;
            if constexpr (!std::is_member_function_pointer_v<Function>) {
                if constexpr (std::is_invocable_v<Function&, Args...>)
                    (void)function(args...);
                else
                    (void)function();
            } else if constexpr (std::is_invocable_v<Function, T*, Args...>) {
                (void)(owner->*function)(args...);
            } else {
                (void)(owner->*function)();
            }
        };
    }

    explicit operator bool() const { return static_cast<bool>(_owner); }
    const Handle& Owner() const { return _owner; }

    void operator()(Args... args) const {
        if (!_owner)
            return;
        auto function = _function; // The call may overwrite or destroy this callback.
        function(args...);
    }

private:
    template <class...>
    friend class Event;

    Handle _owner;
    std::function<void(Args...)> _function;
};

/// Calls its listeners in subscription order and forgets those whose object has died, so a listener
/// need not unsubscribe on its way out. A listener may subscribe, unsubscribe or destroy the event:
/// a call reaches those that were there at its start and still are.
template <class... Args>
class Event {
public:
    Event() = default;
    /// Listeners belong to one event; a copy starts with none.
    Event(const Event&) {}
    Event(Event&&) noexcept = default;
    Event& operator=(const Event&) { return *this; } // NOLINT
    Event& operator=(Event&&) noexcept = default;
    ~Event() { Clear(); }

    template <class T, class Function>
    void Subscribe(T* owner, Function function) {
        Subscribe(Callback<Args...>(owner, std::move(function)));
    }

    void Subscribe(Callback<Args...> callback) {
        Listeners listeners = Remaining([](const Listener&) { return false; });
        listeners.push_back(std::make_shared<Listener>(std::move(callback)));
        _listeners = std::make_shared<const Listeners>(std::move(listeners));
    }

    /// Removes every listener of that owner.
    void Unsubscribe(const Handle& owner) {
        RemoveIf([&](const Listener& listener) { return listener.callback.Owner() == owner; });
    }

    void Clear() {
        if (_listeners)
            for (const auto& listener : *_listeners)
                listener->removed = true;
        _listeners.reset();
    }

    bool HasListeners() const {
        return _listeners && std::ranges::any_of(*_listeners, [](const auto& each) { return each->IsLive(); });
    }

    /// A listener's failure ends the call and passes to the caller.
    void operator()(Args... args) const {
        const auto listeners = _listeners;
        if (!listeners)
            return;
        for (const auto& listener : *listeners)
            if (listener->IsLive())
                listener->callback._function(args...);
    }

private:
    struct Listener {
        Callback<Args...> callback;
        bool removed = false;

        bool IsLive() const { return !removed && callback; }
    };
    using Listeners = std::vector<std::shared_ptr<Listener>>;

    template <class Predicate>
    Listeners Remaining(Predicate remove) {
        Listeners remaining;
        if (!_listeners)
            return remaining;
        for (const auto& listener : *_listeners) {
            listener->removed = listener->removed || remove(*listener);
            if (listener->IsLive())
                remaining.push_back(listener);
        }
        return remaining;
    }

    template <class Predicate>
    void RemoveIf(Predicate remove) {
        _listeners = std::make_shared<const Listeners>(Remaining(remove));
    }

    // Replaced, never changed, so that a call under way keeps the list it began with.
    std::shared_ptr<const Listeners> _listeners;
};

} // namespace Engine
