#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Logger.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/TypeInfo.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

/// The steps of a frame, in order.
enum class Phase {
    Devices, ///< The window's events.
    Input,   ///< Actions.
    Pointer, ///< Clicks, drags and UI navigation.

    // These three repeat for each fixed step that is due.
    FixedUpdate,
    Physics,
    Contacts,

    Interpolation,
    Start,
    Update,
    ScopeTick,
    Tasks,
    Navigation,
    Timelines,
    Animation,
    LateUpdate,
    Cameras,
    Effects,
    Audio,
    Layout,
    Draw,
    DrawOverlay,
    Present,
    EndOfFrame,
    Destruction,

    Shutdown, ///< Once, before the subsystems are destroyed.
};

struct Clock {
    float delta = 0;
    float unscaledDelta = 0;
    double now = 0;
    double unscaledNow = 0;
    std::int64_t frame = 0;
    float scale = 1;
    int holds = 0; ///< While any is kept, game time stands still whatever the scale.
    double sinceFixedStep = 0;
};

/// Owns all engine state. There is one at a time; `Time`, `Random`, `Screen` and the like are fronts on it.
/// An engine module keeps its state in a subsystem: an `Object` that subscribes to the phases it needs.
class Runtime {
public:
    explicit Runtime(std::uint64_t seed);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    static bool Exists() { return _current != nullptr; }
    static Runtime& Current();

    /// Runs one frame that took `seconds` of real time.
    void Step(float seconds);
    Event<>& On(Phase phase) { return _phases[static_cast<std::size_t>(phase)]; }

    /// The subsystem, created on first use. Subsystems are destroyed in the reverse order of their creation.
    template <class T>
    T& Get() {
        T* subsystem = Find<T>();
        return subsystem ? *subsystem : Add<T>();
    }

    /// Null unless the subsystem exists: a run without devices has no window, for one.
    template <class T>
    T* Find() const {
        return SlotOf<T>() < _slots.size() ? static_cast<T*>(_slots[SlotOf<T>()]) : nullptr;
    }

    template <class T, class... Args>
    T& Add(Args&&... args) {
        Owned<T> subsystem = MakeOwned<T>(std::forward<Args>(args)...);
        T& added = *subsystem;
        Adopt(SlotOf<T>(), &added, std::move(subsystem));
        return added;
    }

    /// Asks the frame loop to stop.
    void Quit() { _quitting = true; }
    /// Asks it to stop because the game cannot go on. The first reason is kept.
    void Fail(std::string reason);
    bool IsQuitting() const { return _quitting; }
    const std::optional<std::string>& Failure() const { return _failure; }

    std::uint64_t Seed() const { return _seed; }
    RandomGenerator& Generator() { return _generator; }
    TypeRegistry& Types() { return _types; }
    Logger& Logs() { return _logger; }
    Clock& Time() { return _clock; }

private:
    struct Entry {
        std::size_t slot;
        Owned<Object> object;
    };

    static std::size_t NewSlot();
    template <class T>
    static std::size_t SlotOf() {
        static const std::size_t slot = NewSlot();
        return slot;
    }

    void Adopt(std::size_t slot, void* address, Owned<Object> subsystem);
    void Run(Phase first, Phase last);

    static inline Runtime* _current = nullptr;

    std::uint64_t _seed;
    RandomGenerator _generator;
    TypeRegistry _types;
    Logger _logger;
    Clock _clock;
    std::array<Event<>, static_cast<std::size_t>(Phase::Shutdown) + 1> _phases;
    std::vector<Entry> _subsystems;
    std::vector<void*> _slots;
    bool _quitting = false;
    std::optional<std::string> _failure;
};

/// Short for `Runtime::Current().Get<T>()`.
template <class T>
T& Subsystem() {
    return Runtime::Current().Get<T>();
}

} // namespace Engine
