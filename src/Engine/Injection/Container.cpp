/*
 * Creates services on demand and owns them for one scope. A lookup climbs from the asking scope to
 * its parents, and `InstanceOf` then decides which scope keeps the instance. `Start` creates the
 * entry points and tickables and joins the frame loop. Shutdown has two passes, `Dispose` and then
 * `DestroyServices`, and each handles child scopes before their parent, whose services they may be
 * using.
 */
#include "Engine/Injection/Container.h"

#include "Engine/Core/Runtime.h"

#include <algorithm>

namespace Engine {

Container::Container(ContainerBuilder builder, Container* parent)
    : _parent(parent), _registrations(std::move(builder._registrations)) {
    for (Registration& registration : _registrations) {
        if (registration._published.empty())
            registration.AsSelf();
        for (const std::type_index& type : registration._published)
            _byType[type].push_back(&registration);
    }
    if (parent) {
        std::erase_if(parent->_children, [](const Ref<Container>& child) { return !child; });
        parent->_children.emplace_back(this);
    }
}

Container::~Container() {
    Dispose();
    DestroyServices();
}

void Container::Start() {
    for (const Registration& registration : _registrations)
        if (registration._instance)
            Inject(*registration._instance);

    // All entry points and tickables are created before the first `Start` runs, so a service that
    // cannot be created stops the scope before any of them has started.
    RefList<IStartable> entryPoints;
    for (const Registration* registration : Published(typeid(IStartable)))
        entryPoints.emplace_back(dynamic_cast<IStartable&>(InstanceOf(*registration, *this)));
    for (const Registration* registration : Published(typeid(ITickable)))
        _tickables.emplace_back(dynamic_cast<ITickable&>(InstanceOf(*registration, *this)));

    Runtime::Current().On(Phase::ScopeTick).Subscribe(this, &Container::Tick);
    for (const Ref<IStartable>& entryPoint : entryPoints)
        entryPoint->Start();
}

void Container::Tick() {
    for (const Ref<ITickable>& tickable : _tickables)
        if (!_disposed)
            Guarded(tickable.Get(), [&] { tickable->Tick(); });
}

void Container::Dispose() {
    // The flag is set before any work, so a nested call returns at once and no new service can be
    // created meanwhile; those that exist can still be resolved.
    if (std::exchange(_disposed, true))
        return;
    for (const Ref<Container>& child : _children)
        if (child)
            child->Dispose();
    for (std::size_t i = _owned.size(); i-- > 0;)
        if (auto* disposable = dynamic_cast<IDisposable*>(_owned[i].get()))
            Guarded(disposable, [&] { disposable->Dispose(); });
}

void Container::DestroyServices() {
    for (const Ref<Container>& child : _children)
        if (child)
            child->DestroyServices();
    // No task or listener of any of them may run once the first is gone.
    for (const Owned<Object>& service : _owned)
        service->EndLife();
    _instances.clear();
    // Newest first: a service joins `_owned` only after the ones its creation asked for, so it
    // goes before them.
    while (!_owned.empty())
        _owned.pop_back();
}

const std::vector<const Registration*>& Container::Published(const std::type_info& type) const {
    static const std::vector<const Registration*> none;
    const auto found = _byType.find(type);
    return found == _byType.end() ? none : found->second;
}

Object& Container::ResolveOne(const std::type_info& type) {
    if (type == typeid(Resolver))
        return *this;
    for (Container* scope = this; scope; scope = scope->_parent.Get())
        if (const auto& published = scope->Published(type); !published.empty())
            return InstanceOf(*published.back(), *scope);
    throw Error("No service is registered as {}{}", ShortNameOf(type), Chain());
}

std::vector<Object*> Container::ResolveMany(const std::type_info& type) {
    std::vector<Object*> services;
    for (Container* scope = this; scope; scope = scope->_parent.Get())
        for (const Registration* registration : scope->Published(type))
            services.push_back(&InstanceOf(*registration, *scope));
    return services;
}

Object& Container::InstanceOf(const Registration& registration, Container& home) {
    if (!registration._create)
        return *registration._instance;
    // A singleton lives in the scope that registered it and gets its dependencies from there
    // outwards. Any other lifetime gives each asking scope its own instance: two children asking
    // for one such service of their parent receive two objects.
    if (registration._lifetime == Lifetime::Singleton && &home != this)
        return home.InstanceOf(registration, home);
    if (const auto found = _instances.find(&registration); found != _instances.end())
        return *found->second;

    if (_disposed)
        throw Error("{} was asked of a scope that has ended", ShortNameOf(*registration._type));
    // `_creating` is the stack of services under construction here. If A needs B and B needs A, it
    // holds A and B when A is asked for again, and the error reads "A depends on itself, while
    // creating A > B".
    if (std::ranges::find(_creating, &registration) != _creating.end())
        throw Error("{} depends on itself{}", ShortNameOf(*registration._type), Chain());
    _creating.push_back(&registration);
    Owned<Object> service;
    try {
        service = registration._create(*this);
    } catch (...) {
        // A failed creation must leave the stack too, or the next request for the service would be
        // taken for a cycle.
        _creating.pop_back();
        throw;
    }
    _creating.pop_back();
    _instances[&registration] = service.get();
    return *_owned.emplace_back(std::move(service));
}

std::string Container::Chain() const {
    std::string chain;
    for (const Registration* registration : _creating)
        chain += (chain.empty() ? ", while creating " : " > ") + ShortNameOf(*registration->_type);
    return chain;
}

} // namespace Engine
