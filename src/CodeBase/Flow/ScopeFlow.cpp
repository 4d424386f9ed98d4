/*
 * Runs the start of a scope. The constructor resolves what has to be loaded or constructed, and
 * `Run` awaits the derived flow's preparation, which calls back into `LoadAndConstruct`.
 */
#include "CodeBase/Flow/ScopeFlow.h"

namespace CodeBase::Flow {

ScopeFlow::ScopeFlow(Resolver& scope)
    : _loadingService(scope.Resolve<ResourceManagement::ILoadingService>()),
      _loadUnits(scope.ResolveAll<ResourceManagement::ILoadUnit>()), _constructed(scope.ResolveAll<IConstructed>()) {}

Task<> ScopeFlow::Run() {
    try {
        co_await PrepareSystems();
    } catch (const std::exception& exception) {
        // `Start` drops the task, so a failure that left this coroutine would reach nobody.
        Runtime::Current().Fail(exception.what());
    }
}

Task<> ScopeFlow::LoadAndConstruct() {
    std::vector<Task<>> loads;
    loads.reserve(_loadUnits.size());
    for (const auto& unit : _loadUnits)
        loads.push_back(_loadingService.LoadAsync(unit));
    co_await WhenAll(std::move(loads));

    for (const Ref<IConstructed>& service : _constructed) {
        if (service->IsConstructed())
            continue;
        service->Construct();
        // Marked only after `Construct` returns, so a service that throws stays unmarked.
        service->SetConstructed(true);
    }
}

} // namespace CodeBase::Flow
