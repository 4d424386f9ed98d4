#pragma once

#include "Engine/Injection/Container.h"
#include "Engine/Scene/Component.h"

namespace Engine {

/// The component that carries a scope, which ends with it. It builds itself at its start, once the rest of its scene
/// has been created; if that fails the game cannot go on, and stops with the reason.
class LifetimeScope : public Component {
public:
    /// Builds the scope and starts its entry point. Its parent is the override in force, or else the root scope.
    void Build();
    bool IsBuilt() const { return _container != nullptr; }
    Container& GetContainer() const;

    /// While one exists, every scope that is built gets `parent` as its enclosing scope.
    class ParentOverride {
    public:
        explicit ParentOverride(LifetimeScope& parent);
        ParentOverride(const ParentOverride&) = delete;
        ParentOverride& operator=(const ParentOverride&) = delete;
        ~ParentOverride();

    private:
        Ref<LifetimeScope> _previous;
    };

protected:
    virtual void Configure(ContainerBuilder& builder) = 0;
    /// The root scope encloses all others.
    virtual bool IsRoot() const { return false; }
    /// False for a scope that waits for somebody to call `Build`.
    virtual bool BuildsItself() const { return true; }

    void OnStart() override;
    void OnDestroy() override;

private:
    Owned<Container> _container;
};

} // namespace Engine
