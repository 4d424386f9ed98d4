#pragma once

#include "CodeBase/Utility/Common.h"

#include <typeindex>
#include <vector>

namespace CodeBase::Flow {

/// The base of the scene components that services look up in the level's registry, and that the level injects.
class AutoRegisterBehaviour : public Component {};

/// The level's `AutoRegisterBehaviour` components by class. It lists those of its own scene when it is created,
/// inactive ones included, in the order of the scene file.
class ComponentsRegistry : public Component {
public:
    void InjectAutoRegisterBehaviours(Resolver& objectResolver) const;
    void Register(const Ref<AutoRegisterBehaviour>& behaviour);
    void Unregister(const Ref<AutoRegisterBehaviour>& behaviour);
    /// Forgets destroyed components, and the classes that had none left before.
    void Cleanup();

    /// The components that are a `T`, class by class in the order in which the classes were first registered.
    template <class T>
    RefList<T> Get() const {
        RefList<T> found;
        for (const ComponentEntry& entry : _componentEntries)
            for (const auto& behaviour : entry.behaviours)
                if (Ref<T> match = behaviour.template As<T>())
                    found.push_back(std::move(match));
        return found;
    }

private:
    struct ComponentEntry {
        std::type_index type;
        RefList<AutoRegisterBehaviour> behaviours;
    };

    void OnCreate() override;
    ComponentEntry& EntryOf(const AutoRegisterBehaviour& behaviour);

    std::vector<ComponentEntry> _componentEntries;
    RefList<AutoRegisterBehaviour> _autoRegisterBehaviours;
};

} // namespace CodeBase::Flow
