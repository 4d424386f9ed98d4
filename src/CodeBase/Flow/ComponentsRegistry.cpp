/*
 * Keeps the scene's components twice: grouped by their exact class, for lookups, and in one flat
 * list, for injection. Register and Unregister change both together, so that they hold the same
 * components. Destroyed ones stay in both as empty references until Cleanup runs, so code that
 * walks the lists has to skip them.
 */
#include "CodeBase/Flow/ComponentsRegistry.h"

#include <algorithm>

namespace CodeBase::Flow {

void ComponentsRegistry::OnCreate() {
    for (const auto& root : Owner().GetScene()->Roots())
        for (const auto& behaviour : root->GetComponentsInChildren<AutoRegisterBehaviour>())
            Register(behaviour);
}

void ComponentsRegistry::InjectAutoRegisterBehaviours(Resolver& objectResolver) const {
    for (const auto& behaviour : _autoRegisterBehaviours)
        if (behaviour)
            objectResolver.Inject(*behaviour);
}

ComponentsRegistry::ComponentEntry& ComponentsRegistry::EntryOf(const AutoRegisterBehaviour& behaviour) {
    // This is the object's actual class, not AutoRegisterBehaviour, so each derived class has an
    // entry of its own.
    const std::type_index type = typeid(behaviour);
    const auto entry = std::ranges::find(_componentEntries, type, &ComponentEntry::type);
    return entry != _componentEntries.end() ? *entry : _componentEntries.emplace_back(type);
}

void ComponentsRegistry::Register(const Ref<AutoRegisterBehaviour>& behaviour) {
    if (!behaviour)
        return;
    auto& listed = EntryOf(*behaviour).behaviours;
    if (std::ranges::find(listed, behaviour) != listed.end())
        return;
    listed.push_back(behaviour);
    _autoRegisterBehaviours.push_back(behaviour);
}

void ComponentsRegistry::Unregister(const Ref<AutoRegisterBehaviour>& behaviour) {
    if (!behaviour)
        return;
    std::erase(EntryOf(*behaviour).behaviours, behaviour);
    std::erase(_autoRegisterBehaviours, behaviour);
}

void ComponentsRegistry::Cleanup() {
    const auto isDestroyed = [](const Handle& behaviour) { return !behaviour; };
    // Done before the lists are pruned, so a class that loses its last component now keeps its
    // place in the order until the next call.
    std::erase_if(_componentEntries, [](const ComponentEntry& entry) { return entry.behaviours.empty(); });
    for (ComponentEntry& entry : _componentEntries)
        std::erase_if(entry.behaviours, isDestroyed);
    std::erase_if(_autoRegisterBehaviours, isDestroyed);
}

} // namespace CodeBase::Flow
