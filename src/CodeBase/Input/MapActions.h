#pragma once

#include "CodeBase/Utility/Common.h"
#include "Engine/Input/InputActions.h"

namespace CodeBase::Input {

/// Attaches callback objects to all the actions of one map. Each callback receives every phase of its action,
/// and the objects are called in the order in which they were attached.
template <class Callbacks>
class MapActions : public virtual Object {
public:
    explicit MapActions(InputActionMap& map) : _map(map) {}

    InputActionMap& Get() const { return _map; }
    void Enable() { _map.Enable(); }
    void Disable() { _map.Disable(); }
    bool IsEnabled() const { return _map.IsEnabled(); }

    void AddCallbacks(const Ref<Callbacks>& instance) {
        if (instance && std::ranges::find(_instances, instance) == _instances.end())
            _instances.push_back(instance);
    }
    void RemoveCallbacks(const Ref<Callbacks>& instance) { std::erase(_instances, instance); }
    void SetCallbacks(const Ref<Callbacks>& instance) {
        _instances.clear();
        AddCallbacks(instance);
    }

protected:
    using Method = std::function<void(Callbacks&, const InputContext&)>;

    InputAction& Route(std::string_view name, const Method& method) {
        InputAction& action = _map.FindAction(name);
        for (auto* event : {&action.OnStarted, &action.OnPerformed, &action.OnCancelled})
            event->Subscribe(this, [this, method](const InputContext& context) {
                for (const Ref<Callbacks>& instance : RefList<Callbacks>(_instances))
                    if (instance)
                        Guarded(instance.Get(), [&] { method(*instance, context); });
            });
        return action;
    }

private:
    InputActionMap& _map;
    RefList<Callbacks> _instances;
};

} // namespace CodeBase::Input
