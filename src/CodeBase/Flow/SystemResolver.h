/*
 * Maps runtime types to services. The constructor fills the map once, and `GetSystem` then only
 * looks up, so a request costs one hash lookup and no cast.
 */
#pragma once

#include "CodeBase/Utility/Common.h"

#include <typeindex>
#include <unordered_map>

namespace CodeBase::Flow {

/// Finds the services that nodes ask for, by class or by an interface derived from `Marker`.
template <class Marker>
class SystemResolver : public virtual Object {
public:
    explicit SystemResolver(const RefList<Marker>& systems) {
        for (const Ref<Marker>& each : systems) {
            const Marker& system = *each;
            // `typeid` of a reference to a polymorphic object gives its most derived class, not
            // `Marker`. If two services share a key, the later one in the list wins.
            _systems[typeid(system)] = each;
            // `Marker` itself is left out, since every service would claim that key.
            for (const std::type_info* base : SupertypesOf(typeid(system)))
                if (*base != typeid(Marker) && IsA(*base, typeid(Marker)))
                    _systems[*base] = each;
        }
    }

    Marker& GetSystem(const std::type_info& type) const {
        const auto found = _systems.find(type);
        if (found == _systems.end())
            throw Error("System of type {0} not found.", FullNameOf(type));
        return *found->second;
    }

private:
    std::unordered_map<std::type_index, Ref<Marker>> _systems;
};

} // namespace CodeBase::Flow
