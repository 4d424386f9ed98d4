#pragma once

#include "CodeBase/Flow/LifeCycle.h"
#include "CodeBase/ResourceManagement/LoadUnit.h"
#include "Engine/Injection/ContainerBuilder.h"

namespace CodeBase::Flow {

/// The base of every scope's entry point. A preparation that fails stops the game with its reason,
/// since the player could only wait behind the loading screen.
class ScopeFlow : public virtual IStartable {
public:
    void Start() override { Run(); }

protected:
    /// Creates every load unit and constructed service that the scope can see.
    explicit ScopeFlow(Resolver& scope);

    /// Awaits `LoadAndConstruct`, then does the flow's own work.
    virtual Task<> PrepareSystems() = 0;

    /// Starts all load units, awaits them together, then constructs the services in order. Each step runs once
    /// for each service, however many flows see it.
    Task<> LoadAndConstruct();

private:
    Task<> Run();

    ResourceManagement::ILoadingService& _loadingService;
    RefList<ResourceManagement::ILoadUnit> _loadUnits;
    RefList<IConstructed> _constructed;
};

} // namespace CodeBase::Flow
