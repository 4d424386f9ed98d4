/*
 * Drives a component's life from two switches, its own and its object's. Refresh compares what
 * should run with what does and makes the due callbacks through Call, which logs standard
 * exceptions so that one failing callback does not stop the caller.
 */
#include "Engine/Scene/Component.h"

#include "Engine/Scene/SceneManager.h"

namespace Engine {

void Component::Describe(Type<Component>& type) {
    type.Field("enabled", &Component::enabled).Method("SetEnabled", &Component::SetEnabled);
}

void Component::SetEnabled(bool value) {
    enabled = value;
    Refresh();
}

Task<> Component::StartRoutine(Task<> routine) {
    std::erase_if(_routines, [](const Task<>& each) { return each.IsDone(); });
    if (Owner().IsActiveInHierarchy()) {
        _routines.push_back(routine);
    } else if (!routine.IsDone()) {
        routine.Cancel();
        Logger::Error(fmt::format("{} cannot start a routine: {} is inactive", TypeName(), Owner().Path()));
    }
    return routine;
}

void Component::StopRoutines() {
    // The list is emptied first, so a routine that reacts to its cancelling cannot disturb the
    // loop.
    for (const Task<>& routine : std::exchange(_routines, {}))
        routine.Cancel();
}

void Component::Refresh() {
    const auto isActive = [this] { return !_dying && Owner().IsActiveInHierarchy(); };
    if (!isActive()) {
        StopRoutines();
    } else if (!_created) {
        // Set before the call, so a Refresh from within OnCreate does not create twice.
        _created = true;
        Call(&Component::OnCreate);
    }

    // Asked again, because OnCreate may have deactivated the object.
    const bool shouldRun = enabled && isActive();
    if (shouldRun == _running)
        return;
    _running = shouldRun;
    if (_running)
        Subsystem<SceneManager>().Schedule(*this);
    Call(_running ? &Component::OnEnable : &Component::OnDisable);
}

void Component::Call(void (Component::*callback)()) {
    try {
        (this->*callback)();
    } catch (const std::exception& exception) {
        Logger::Write(LogLevel::Exception, fmt::format("{} on {}", TypeName(), Owner().Path()),
                      ExceptionText(exception));
    }
}

} // namespace Engine
