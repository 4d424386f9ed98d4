#pragma once

#include "Engine/Core/Object.h"

#include <typeinfo>

namespace Engine {

/// Hands out services by type. The container implements it; a service that needs it asks for `Resolver&`.
class Resolver : public virtual Object {
public:
    /// The service published under `T`; fails when there is none.
    template <class T>
    T& Resolve() {
        return dynamic_cast<T&>(ResolveOne(typeid(T)));
    }

    /// Every service published under `T`: this scope's in registration order, then each enclosing scope's.
    template <class T>
    RefList<T> ResolveAll() {
        RefList<T> services;
        for (Object* service : ResolveMany(typeid(T)))
            services.emplace_back(dynamic_cast<T&>(*service));
        return services;
    }

    /// Calls the injection methods that the object's type describes.
    void Inject(Object& object);

    virtual Object& ResolveOne(const std::type_info& type) = 0;
    virtual std::vector<Object*> ResolveMany(const std::type_info& type) = 0;
};

/// Turns into whatever a parameter asks for: `Service&` or `RefList<Service>`.
/// `Self` is left out so that a copy constructor is not mistaken for a dependency.
template <class Self>
struct Dependency {
    Resolver& resolver;

    template <std::derived_from<Object> T>
        requires(!std::same_as<std::remove_cv_t<T>, Self>)
    operator T&() const {
        return resolver.Resolve<T>();
    }

    template <class T>
    operator RefList<T>() const {
        return resolver.ResolveAll<T>();
    }
};

} // namespace Engine
