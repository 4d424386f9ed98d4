#pragma once

#include "Engine/Core/Type.h"

#include <deque>
#include <typeindex>
#include <utility>
#include <vector>

namespace Engine {

/// A scope's entry point: created with the scope and started once.
class IStartable : public virtual Interface {
public:
    virtual void Start() = 0;
};

/// Ticked once a frame by the scope that registers it.
class ITickable : public virtual Interface {
public:
    virtual void Tick() = 0;
};

/// Disposed when the scope that owns it ends, while the scope's other services and its scene can still be used.
class IDisposable : public virtual Interface {
public:
    virtual void Dispose() = 0;
};

enum class Lifetime {
    Singleton, ///< One instance, owned by the registering scope and shared with the scopes inside it.
    Scoped,    ///< One instance for each scope that resolves it.
};

/// One service, and the types it is published under: its own class if none is named.
class Registration {
public:
    Registration& AsSelf() { return Publish(*_type); }
    /// Under every base that derives from `Interface`.
    Registration& AsImplementedInterfaces();

    template <class... Bases>
    Registration& As() {
        (Publish(typeid(Bases)), ...);
        return *this;
    }

private:
    friend class ContainerBuilder;
    friend class Container;

    Registration& Publish(const std::type_info& type);

    const std::type_info* _type = nullptr;
    const std::type_info* _concreteType = nullptr;
    Lifetime _lifetime = Lifetime::Singleton;
    Owned<Object> (*_create)(Resolver&) = nullptr;
    Ref<Object> _instance;
    std::vector<std::type_index> _published;
};

class ContainerBuilder {
public:
    /// The class's constructor says what it needs: each parameter is a `Service&` or a `RefList<Service>`,
    /// and those classes must be complete here.
    template <std::derived_from<Object> T>
    Registration& Register(Lifetime lifetime) {
        Registration& registration = Add(typeid(T), typeid(T));
        registration._lifetime = lifetime;
        registration._create = [](Resolver& resolver) { return Construct<T>(resolver); };
        return registration;
    }

    /// An existing object, usually a component. The scope injects it when it is built, and does not own it.
    template <class T>
    Registration& RegisterInstance(const Ref<T>& instance) {
        T& object = *instance;
        Registration& registration = Add(typeid(T), typeid(object));
        registration._instance = instance;
        return registration;
    }

    template <std::derived_from<IStartable> T>
    Registration& RegisterEntryPoint() {
        return Register<T>(Lifetime::Singleton).AsImplementedInterfaces();
    }

private:
    friend class Container;

    static constexpr std::size_t MaxDependencies = 32;

    /// Tries the constructor with one more dependency until it fits.
    template <class T, class... Dependencies>
    static Owned<Object> Construct(Resolver& resolver) {
        if constexpr (std::is_constructible_v<T, Dependencies...>) {
            return Owned<T>(new T{Dependencies{resolver}...});
        } else if constexpr (sizeof...(Dependencies) < MaxDependencies) {
            return Construct<T, Dependencies..., Dependency<T>>(resolver);
        } else {
            static_assert(false,
                          "The class is abstract, or a constructor parameter is not a complete Service& or RefList");
        }
    }

    Registration& Add(const std::type_info& type, const std::type_info& concreteType);

    std::deque<Registration> _registrations;
};

} // namespace Engine
