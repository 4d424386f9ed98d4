/*
 * Turns what a scope component configures into a running container and ends it with the component.
 * All scopes share one record of the root and of the override in force, from which each build
 * picks its parent. A parent has to be built before the scopes inside it, since asking an unbuilt
 * one for its container throws.
 */
#include "Engine/Injection/LifetimeScope.h"

#include "Engine/Core/Runtime.h"

namespace Engine {
namespace {

struct Scopes : virtual Object {
    Ref<LifetimeScope> root;
    Ref<LifetimeScope> parentOverride;
};

} // namespace

void LifetimeScope::Build() {
    if (IsBuilt())
        throw Error("{} is built already", TypeName());
    auto& scopes = Subsystem<Scopes>();
    if (IsRoot())
        scopes.root = this;
    const Ref<LifetimeScope> parent = scopes.parentOverride ? scopes.parentOverride : scopes.root;

    ContainerBuilder builder;
    Configure(builder);
    // A root gets no parent, even while an override is in force.
    _container = MakeOwned<Container>(std::move(builder), parent && !IsRoot() ? &parent->GetContainer() : nullptr);
    // The container is stored before it starts, so GetContainer already works for whatever the
    // entry point calls.
    _container->Start();
}

Container& LifetimeScope::GetContainer() const {
    if (!_container)
        throw Error("{} is not built yet", TypeName());
    return *_container;
}

void LifetimeScope::OnStart() {
    if (!BuildsItself() || IsBuilt())
        return;
    try {
        Build();
    } catch (const std::exception& error) {
        Runtime::Current().Fail(fmt::format("{} cannot be built: {}", TypeName(), error.what()));
    }
}

void LifetimeScope::OnDestroy() {
    if (_container)
        _container->Dispose();
}

// The former override is kept and put back on destruction, so overrides can be nested.
LifetimeScope::ParentOverride::ParentOverride(LifetimeScope& parent)
    : _previous(std::exchange(Subsystem<Scopes>().parentOverride, parent)) {}

LifetimeScope::ParentOverride::~ParentOverride() {
    Subsystem<Scopes>().parentOverride = _previous;
}

} // namespace Engine
