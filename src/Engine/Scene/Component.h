#pragma once

#include "Engine/Core/Type.h"
#include "Engine/Tasks/Wait.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

class SceneObject;

/// A piece of behaviour on a scene object. A failing callback is logged and does not affect other components.
/// Components are created in the order of the scene file, so one that others use must cope with
/// being called before its own `OnCreate`.
class Component : public virtual Object {
public:
    static void Describe(Type<Component>& type);

    SceneObject& Owner() const { return *_owner; }
    /// Tells apart two components of one type on an object: "AudioSource:voice" in a file.
    const std::string& Label() const { return _label; }

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    bool IsActiveAndEnabled() const { return _running; }

    /// Makes a task a timed routine of this component: it also ends when the object is deactivated.
    /// On an inactive object it is ended at once, with an error in the log.
    Task<> StartRoutine(Task<> routine);
    void StopRoutines();

protected:
    /// Once, when the object first becomes active; all fields of its scene or template are set by then.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first per-frame callback.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Only for a component that was created. Everything destroyed with it can still be used.
    virtual void OnDestroy() {}
    /// The object's place in the world is about to be out of date. Not called again until that place has been
    /// read, so note the change here and read it later.
    virtual void OnMoved() {}

private:
    friend class SceneObject;
    friend class SceneManager;

    enum FrameCall : std::uint8_t { FixedUpdate = 1, Update = 2, LateUpdate = 4 };

    // A component that does not override one of these is called once and then left out, so idle objects cost nothing.
    virtual void OnFixedUpdate() { _unused |= FixedUpdate; }
    virtual void OnUpdate() { _unused |= Update; }
    virtual void OnLateUpdate() { _unused |= LateUpdate; }

    /// Makes the callbacks that are due after the object's or the component's own switch has changed.
    void Refresh();
    void Call(void (Component::*callback)());

    bool enabled = true;

    SceneObject* _owner = nullptr;
    std::string _label;
    std::vector<Task<>> _routines;
    bool _created = false;
    bool _running = false;
    bool _started = false;
    bool _dying = false;
    std::uint8_t _unused = 0;
    std::uint8_t _listed = 0;
};

} // namespace Engine
