/*
 * Adds the flow module's component registry type to the runtime, then passes the runtime on to the
 * graph and list registrations.
 */
#include "CodeBase/Flow/Register.h"

#include "CodeBase/Flow/ComponentsRegistry.h"
#include "CodeBase/Flow/Graph/BuiltInNodes.h"
#include "CodeBase/Flow/List/FlowGraphSystem.h"

namespace CodeBase::Flow {

void RegisterFlow(Runtime& runtime) {
    runtime.Types().Add<ComponentsRegistry>();
    RegisterGraphFlow(runtime);
    RegisterListFlow(runtime);
}

} // namespace CodeBase::Flow
