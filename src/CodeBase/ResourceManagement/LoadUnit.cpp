/*
 * Runs a unit's load step at most once per success, timing and logging it. An exception is logged
 * and rethrown to whoever awaits the task.
 */
#include "CodeBase/ResourceManagement/LoadUnit.h"

#include "CodeBase/Utility/Log.h"

#include <chrono>

namespace CodeBase::ResourceManagement {

Task<> LoadingService::LoadAsync(Ref<ILoadUnit> loadUnit) {
    using namespace std::chrono;
    using Utility::Log::Loading;

    if (loadUnit->IsLoaded())
        co_return;
    const std::string name = loadUnit->TypeName();
    const auto start = steady_clock::now();
    const auto logFinish = [&](const char* negation) {
        const auto elapsed = duration_cast<milliseconds>(steady_clock::now() - start);
        Loading.D(fmt::format("{0} is {1}loaded with time {2}ms", name, negation, elapsed.count()));
    };

    Loading.D(name + " loading is started");
    try {
        co_await loadUnit->LoadAsync();
    } catch (const std::exception& exception) {
        Loading.E(exception);
        logFinish("NOT ");
        throw;
    }
    // Reached only when the step did not throw, so a failed unit stays unloaded and a later call
    // tries it again.
    loadUnit->SetLoaded(true);
    logFinish("");
}

} // namespace CodeBase::ResourceManagement
