#include "CodeBase/Flow/Register.h"

#include "CodeBase/Flow/ComponentsRegistry.h"
#include "CodeBase/Flow/Graph/BuiltInNodes.h"

namespace CodeBase::Flow {

void RegisterFlow(Runtime& runtime) {
    runtime.Types().Add<ComponentsRegistry>();
    RegisterGraphFlow(runtime);
}

} // namespace CodeBase::Flow
