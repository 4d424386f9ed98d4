/*
 * Records a service's declared and concrete types and the types it is published under, without
 * duplicates.
 */
#include "Engine/Injection/ContainerBuilder.h"

#include <algorithm>

namespace Engine {

Registration& Registration::AsImplementedInterfaces() {
    for (const std::type_info* base : SupertypesOf(*_concreteType))
        if (IsA(*base, typeid(Interface)))
            Publish(*base);
    return *this;
}

Registration& Registration::Publish(const std::type_info& type) {
    // Checked against the concrete type, so an instance registered through a base can be published
    // under what its real class implements.
    if (!IsA(*_concreteType, type))
        throw Error("{} cannot be published as {}", ShortNameOf(*_concreteType), ShortNameOf(type));
    if (std::ranges::find(_published, std::type_index(type)) == _published.end())
        _published.emplace_back(type);
    return *this;
}

Registration& ContainerBuilder::Add(const std::type_info& type, const std::type_info& concreteType) {
    // Adding to the end of a deque leaves references to its elements valid, so callers can keep
    // configuring this one.
    Registration& registration = _registrations.emplace_back();
    registration._type = &type;
    registration._concreteType = &concreteType;
    return registration;
}

} // namespace Engine
